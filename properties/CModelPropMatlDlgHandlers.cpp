// The material editor's answers to the engineer: type, code, grade and name changes.
#include "common/CmdModel.h"
#include "db/CClassMatl.h"
#include "db/CMatlDB.h"
#include "properties/CModelPropMatlDlg.h"
#include "properties/CModelPropMatlTypes.h"
#include "ui/CDlgUtil.h"

using namespace MatlTypes;

// A number the user typed stays: the type's values are shown around it.
void CModelPropMatlDlg::OnSelchangeCmdMpItemType() {
  // ShowType runs inside m_input's Refresh so that the material number the user typed is kept
  // while the new type's codes, grades and values are redrawn around it.
  m_input.Refresh([this] { ShowType(); });
}

void CModelPropMatlDlg::ShowType() {
  const int index = (int)CDlgUtil::CobxGetItemDataByCurSel(&m_cobxType, 1);
  // Choosing the type already shown returns here, so the sub-materials and their values are not
  // reset.
  if (GetTypeCode(index) == m_matl.type) return;  // the type shown, chosen again
  m_matl.type = GetTypeCode(index);
  // Both sub-materials are reset so that nothing from the former type carries over. The codes then
  // come from the defaults: matl1 takes the own column's default code, and matl2 is used only by
  // SRC for its concrete.
  m_matl.matl1.Initialize();
  m_matl.matl2.Initialize();
  const TypeRow& t = TypeOf(m_matl.type);
  const CString& type = m_matl.type;
  if (type == "C") {
    m_matl.matl1.code = m_strDefConcCode;
  } else if (type == "S") {
    m_matl.matl1.code = m_strDefSteelCode;
  } else if (type == "SRC") {
    m_matl.matl1.code = m_strSrcSteelCode;
    m_matl.matl2.code = m_strSrcConcCode;
  }
  m_matl.damping = t.damping;

  ChangeBitmap(index);
  ChangeDlgCtrls();
  Data2Dlg();
  // For RC and Steel, the code handler fills the grade list and shows the values of the default
  // code. SRC and User call neither handler.
  if (type == "C") OnSelchangeCmdMpItemCode2();
  else if (type == "S") OnSelchangeCmdMpItemCode();
  // A user material types its values in the concrete column. The steel column is disabled.
  if (type == "U") {
    m_boxProp.SetState(0);
    m_cobxConcGrade.EnableWindow(FALSE);
    EnableProps(1, TRUE);
    EnableProps(0, FALSE);
  }
  SetDlgItemText(IDC_MP_MATL_NAME, "");
  // The standards give the values: read-only, except for a user material and for a
  // column without a code, whose values are typed.
  const BOOL bUser = type == "U";
  // A column is typed when it has no code. For example, Steel with matl1.code empty types its
  // steel column. SRC takes its concrete code from matl2, and Steel has no concrete column, so its
  // concrete column is never typed.
  const BOOL bSteelTyped = OwnColumn() == 0 && m_matl.matl1.code.IsEmpty();
  const BOOL bConcTyped = (OwnColumn() == 1 ? m_matl.matl1.code : m_matl.matl2.code).IsEmpty() && type != "S";
  SetPropsReadOnly(0, !bUser && !bSteelTyped);
  SetPropsReadOnly(1, !bUser && !bConcTyped);
}

void CModelPropMatlDlg::OnChooseSteelCode() {
  const CString text = ComboText(m_cobxSteelCode);
  // "None" stands for an empty code. For RC and User the steel column holds no sub-material, so
  // the handler always runs and disables that column.
  if ((m_matl.type == "S" || m_matl.type == "SRC") && (text == kNone ? CString() : text) == m_matl.matl1.code) return;
  OnSelchangeCmdMpItemCode();
}

void CModelPropMatlDlg::OnChooseConcCode() {
  const CString text = ComboText(m_cobxConcCode);
  // This compares against the sub-material the concrete column shows: matl2 for SRC, matl1
  // otherwise.
  if (m_matl.type != "S" && (text == kNone ? CString() : text) == ConcTarget().code) return;
  OnSelchangeCmdMpItemCode2();
}

void CModelPropMatlDlg::OnSelchangeCmdMpItemCode() {
  const CString& type = m_matl.type;
  if (type != "S" && type != "SRC") {
    // The steel column belongs to no sub-material of these types.
    m_cobxSteelGrade.EnableWindow(FALSE);
    CDlgUtil::CtrlEnableDisable(this, m_aSteelCtrlIDs, FALSE);
    return;
  }
  CString text = ComboText(m_cobxSteelCode);
  const BOOL bNone = text == kNone;
  SetPropsReadOnly(0, !bNone);
  if (!bNone) {
    m_cobxSteelGrade.EnableWindow(TRUE);
  } else {
    m_boxProp.SetState(0);
    m_cobxSteelGrade.EnableWindow(FALSE);
    EnableProps(0, TRUE);
    text.Empty();
  }
  // The grade is cleared because the grade list is refilled for the new code. The values shown are
  // matl1's current ones.
  m_matl.matl1.grade.Empty();
  m_matl.matl1.code = text;
  SetNameCombo(m_cobxSteelGrade, type, text);
  SetAnalData(0, m_matl.matl1.anal);
}

void CModelPropMatlDlg::OnSelchangeCmdMpItemCode2() {
  const CString& type = m_matl.type;
  if (type == "S") return;  // no sub-material lives in the concrete column
  T_MATL_ALL& target = ConcTarget();
  CString text = ComboText(m_cobxConcCode);
  const BOOL bNone = text == kNone;
  SetPropsReadOnly(1, !bNone && type != "U");
  // A real code resets the whole sub-material, because its values will come from a grade of that
  // code. With "None", only the grade is cleared and the values stay so they can be typed over.
  if (!bNone) {
    m_cobxConcGrade.EnableWindow(TRUE);
    target.Initialize();
  } else {
    m_boxProp.SetState(0);
    text.Empty();
    m_cobxConcGrade.EnableWindow(FALSE);
    EnableProps(1, TRUE);
    target.grade.Empty();
  }
  target.code = text;
  SetNameCombo(m_cobxConcGrade, type, text);
  SetAnalData(1, target.anal);
}

BOOL CModelPropMatlDlg::GetSteelData(const CString& code, const CString& grade, T_MATL_ANALYSIS& anal) const {
  // With no material table this returns FALSE and leaves anal as it was.
  CClassMatl* table = CmdModelTable<CClassMatl>();
  return table && table->GetSteelDataByMatlCodeName(code, grade, anal);
}

BOOL CModelPropMatlDlg::GetConcrData(const CString& code, const CString& grade, T_MATL_ANALYSIS& anal) const {
  CClassMatl* table = CmdModelTable<CClassMatl>();
  return table && table->GetConcreteDataByMatlCodeName(code, grade, anal);
}

void CModelPropMatlDlg::FollowGrade() {
  if (!m_bAutoChangeName) return;
  CString name = m_matl.matl1.grade;
  // For SRC, the concrete grade comes first. For example, matl2 "C30" and matl1 "Q345" give
  // "C30/Q345".
  if (m_matl.type == "SRC") name.Format("%s/%s", (LPCTSTR)m_matl.matl2.grade, (LPCTSTR)m_matl.matl1.grade);
  m_matl.name = name;
  SetDlgItemText(IDC_MP_MATL_NAME, name);
}

void CModelPropMatlDlg::OnChangeSteelGrade() {
  T_MATL_ALL& m = m_matl.matl1;
  if (ComboText(m_cobxSteelGrade) == m.grade) return;  // the grade shown, chosen again: its values stay
  m.grade = ComboText(m_cobxSteelGrade);
  CString kind = "S";
  // For a user material, the kind of the chosen code decides which standard the grade is read
  // from. The steel column's default kind is "S".
  if (m_matl.type == "U") MatlDB()->GetMatlType(m.code, kind);
  // anal is reset first, so a grade the standards lack shows initial values instead of the former
  // grade's values.
  m.anal.Initialize();
  if (kind == "S") GetSteelData(m.code, m.grade, m.anal);
  else if (kind == "C") GetConcrData(m.code, m.grade, m.anal);
  SetAnalData(0, m.anal);
  FollowGrade();
}

void CModelPropMatlDlg::OnChangeConcGrade() {
  if (m_matl.type == "S") return;
  T_MATL_ALL& m = ConcTarget();
  if (ComboText(m_cobxConcGrade) == m.grade) return;  // the grade shown, chosen again: its values stay
  m.grade = ComboText(m_cobxConcGrade);
  CString kind = "C";
  if (m_matl.type == "U") MatlDB()->GetMatlType(m.code, kind);
  m.anal.Initialize();
  if (kind == "S") GetSteelData(m.code, m.grade, m.anal);
  else if (kind == "C" || kind == "U") GetConcrData(m.code, m.grade, m.anal);
  SetAnalData(1, m.anal);
  FollowGrade();
}

void CModelPropMatlDlg::OnChangeName() {
  CString name;
  GetDlgItemText(IDC_MP_MATL_NAME, name);
  m_matl.name = name;
  SetAutoChangeNameFlag(m_matl.type, name);
}

void CModelPropMatlDlg::SetAutoChangeNameFlag(const CString& type, const CString& name) {
  CString considered = name;
  // For SRC only one side of the slash is tested. "C30/Q345" is tested as "C30", and "/Q345"
  // (empty left side) is tested as "Q345".
  if (type == "SRC") {
    const int slash = name.Find('/');
    if (slash >= 0) {
      considered = name.Left(slash);
      considered.Trim();
      if (considered.IsEmpty()) considered = name.Mid(slash + 1);
    }
    considered.Trim();
  }
  // An empty name makes the name follow the grade again.
  if (considered.IsEmpty()) {
    m_bAutoChangeName = TRUE;
    return;
  }
  m_bAutoChangeName = FALSE;
  CStringArray codes;
  // The name follows the grade only if some code in the user list holds a steel or concrete grade
  // of exactly that name. The loop stops at the first match, and any other typed name stays fixed.
  MatlDB()->GetDesignCodeList("U", codes);
  for (INT_PTR i = 0; i < codes.GetSize() && !m_bAutoChangeName; ++i) {
    CString kind;
    MatlDB()->GetMatlType(codes[i], kind);
    if (kind == "S") {
      T_MATL_STEEL s;
      m_bAutoChangeName = MatlDB()->GetSteelData(codes[i], considered, s);
    } else if (kind == "C") {
      T_MATL_CONCRETE c;
      m_bAutoChangeName = MatlDB()->GetConcreteData(codes[i], considered, c);
    }
  }
}
