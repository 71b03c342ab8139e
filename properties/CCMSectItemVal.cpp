/*
 * Keeps one value-section record in m_sect and moves it between the record and the controls in
 * both directions. OnInitDialog sets up the controls and binds the grid to Part1.BaseA.
 * FillControls writes the record into the controls while m_bFilling is raised, so the
 * notifications it causes change nothing. The handlers copy single edits back into m_sect as they
 * happen. Dlg2Data reads the number edits, the combos, the check box and then the grid over the
 * record, and the base class's SaveSection and ApplySection take the result together with the name
 * edit's id.
 */
#include "properties/CCMSectItemVal.h"

#include "afx/AfxMessageBox.h"
#include "common/CCmdName.h"
#include "common/CmdText.h"
#include "db/CSectUtil.h"
#include "properties/CCMSectInfo.h"
#include "properties/CCMSectPageAids.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CCMSectItemVal, CCMSectItemBase)

BEGIN_MESSAGE_MAP(CCMSectItemVal, CCMSectItemBase)
  ON_CBN_SELCHANGE(IDC_SECT_VAL_SHAPE, &CCMSectItemVal::OnShapeChanged)
  ON_EN_CHANGE(IDC_SECT_VAL_NAME, &CCMSectItemVal::OnNameChange)
  ON_BN_CLICKED(IDC_SECT_VAL_BUILTUP, &CCMSectItemVal::OnBuiltUpClicked)
  ON_EN_SETFOCUS(IDC_SECT_VAL_NAME, &CCMSectItemVal::OnNameSetFocus)
  ON_CBN_SELCHANGE(IDC_SECT_VAL_OFFSET, &CCMSectItemVal::OnOffsetChanged)
END_MESSAGE_MAP()

using SectPage::kNoShape;
using SectPage::WindowText;

namespace {

// Shown by ShowPicture when the record's shape name gives no shape index.
const char* const kInvalidShape = "IDS_CMD_THIK_Err_Invalid_SecShape";

// Material kinds offered, in order: the text key and the kind (T_SECT_D::iMatlType).
struct MatlKind {
  const char* key;
  int nKind;
};
// Each kind's value is stored as its combo item's data, so FillControls selects by kind and
// Dlg2Data reads the kind back from the selection, not from the item's position.
const MatlKind kMatlKinds[] = {
    {"IDS_WG_CMD_SEC_MATL_TYPE_RC", SECT_MATL_RC},
    {"IDS_WG_CMD_SEC_MATL_TYPE_STEEL", SECT_MATL_STEEL},
    {"IDS_WG_CMD_SEC_MATL_TYPE_USER", SECT_MATL_USER},
};

// The page's shape pictures by shape index 0 to 9.
const UINT kPictures[] = {IDB_SECT_VALUE_L, IDB_SECT_VALUE_C,  IDB_SECT_VALUE_H,  IDB_SECT_VALUE_T,
                          IDB_SECT_VALUE_B, IDB_SECT_VALUE_P,  IDB_SECT_VALUE_2L, IDB_SECT_VALUE_2C,
                          IDB_SECT_VALUE_SB, IDB_SECT_VALUE_SR};

// The offset point a new page shows (the centre, the fifth name).
constexpr int kCentreOffset = 4;

}  // namespace

// m_bFilling starts at zero, so the handlers act on every notification until a fill raises it.
CCMSectItemVal::CCMSectItemVal(CWnd* pParent) : CCMSectItemBase(IDD_CMD_SECT_VALUE, pParent), m_bFilling(0) {
  m_sect.Initialize();
  m_sect.iType = SECT_TYPE_VALUE;
}

CCMSectItemVal::~CCMSectItemVal() = default;

// The kind argument is ignored, because this class serves only one kind of page.
CCMSectItemBase* CCMSectItemVal::NewPage(int) { return new CCMSectItemVal(nullptr); }

// ---- the page contract -------------------------------------------------------------------

BOOL CCMSectItemVal::CheckAndCalc() { return TRUE; }
BOOL CCMSectItemVal::SaveData() { return SaveSection(IDC_SECT_VAL_NAME); }
int CCMSectItemVal::OnParentOK() { return SaveData(); }
int CCMSectItemVal::OnParentApply() { return ApplySection(IDC_SECT_VAL_NAME); }
// Nothing to calculate on this page: the editor disables Calculate while it is shown.
void CCMSectItemVal::OnParentCalc() {}

// Returns 0 at the first refusal, whether from the edits, a missing shape or the grid. Fields
// written before that refusal (material kind, name) stay changed in m_sect.
int CCMSectItemVal::Dlg2Data() {
  // An added section's values are a new record's: a value kept outside its range is asked for.
  SetStoredValues(m_bModify);
  if (!ReadEdits()) return 0;
  // Over the record as read: what the page does not show stays as it was.
  m_sect.iType = SECT_TYPE_VALUE;
  m_sect.iMatlType = (int)CDlgUtil::CobxGetItemDataByCurSel(&m_cbMatl, (DWORD_PTR)m_sect.iMatlType);
  m_sect.strName = CCmdName::Trim(WindowText(GetDlgItem(IDC_SECT_VAL_NAME)));
  // A shape combo without a window counts as nothing selected and gets the same message.
  const int sel = m_cbShape.GetSafeHwnd() ? m_cbShape.GetCurSel() : -1;
  if (sel < 0) {
    AfxMessageBox(CmdText(kNoShape));
    return 0;
  }
  T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  // The shape is stored by the name of the index in the item's data, not by the selection's
  // position.
  m_sect.Part1.strShape = CSectUtil::GetShapeNameFromIndexReg((int)m_cbShape.GetItemData(sel));
  // 1 means built-up and 2 means not. FillControls shows any value other than 2 as checked.
  base.iFabType = m_chkBuiltUp.GetCheck() ? 1 : 2;
  // The offset is stored 1-based: the centre selection 4 is stored as 5, and FillControls
  // subtracts 1 again.
  m_sect.Part1.iOffset = m_cbOffset.GetCurSel() + 1;
  m_grid.SetStoredValues(m_bModify);
  if (!m_grid.GridToData()) return 0;
  // ScaleStiffness in the scale-factor dialog multiplies AreaAux by the weight factor, so it
  // starts equal to the area.
  base.Stiff.AreaAux = base.Stiff.Area;
  return 1;
}

// Only the name survives the reset. Everything else, including the shape, starts over.
void CCMSectItemVal::NewRecord() {
  const CString name = m_sect.strName;
  m_sect.Initialize();
  m_sect.iType = SECT_TYPE_VALUE;
  m_sect.Part1.strShape = "SB";
  m_sect.strName = name;
}

// ---- opening ---------------------------------------------------------------------------

BOOL CCMSectItemVal::OnInitDialog() {
  CCMSectItemBase::OnInitDialog();
  // The filling count is raised while the combos are filled and selected, so OnShapeChanged and
  // OnOffsetChanged ignore the selections that this causes.
  ++m_bFilling;
  SetUpControls();
  if (m_sect.iType != SECT_TYPE_VALUE) NewRecord();
  // The grid is bound to the record before its shape index is set from that record's shape.
  m_grid.SetData(&m_sect.Part1.BaseA, CCMSectItemGrid::SHEET_VALUE);
  m_grid.SetShapeIndex(ShapeIndex());
  --m_bFilling;
  InitPageCommon();
  return TRUE;
}

void CCMSectItemVal::SetUpControls() {
  m_cbMatl.SubclassDlgItem(IDC_SECT_VAL_MATL, this);
  m_cbOffset.SubclassDlgItem(IDC_SECT_VAL_OFFSET, this);
  m_chkBuiltUp.SubclassDlgItem(IDC_SECT_VAL_BUILTUP, this);
  m_cbShape.SubclassDlgItem(IDC_SECT_VAL_SHAPE, this);
  m_stPicture.SubclassDlgItem(IDC_SECT_VAL_PICTURE, this);
  for (const MatlKind& k : kMatlKinds) CDlgUtil::CobxAddItem(&m_cbMatl, CmdText(k.key), (DWORD_PTR)k.nKind);
  m_grid.SubclassDlgItem(IDC_SECT_VAL_GRID, this);
  m_grid.InitGrid(&m_wndView);
  FillShapeCombo(m_cbShape, CCMSectInfo::KIND_VALUE);
  CStringArray offsets;
  CSectUtil::GetOffsetNameList(offsets);
  for (INT_PTR i = 0; i < offsets.GetSize(); ++i) m_cbOffset.AddString(offsets[i]);
  // This is the selection before any record is shown. FillControls then sets the record's own
  // offset.
  m_cbOffset.SetCurSel(kCentreOffset);
  m_wndView.SubclassCtrl(GetDlgItem(IDC_SECT_VAL_VIEW));
  // The label and the combo are hidden, but the combo is still filled, selected and read.
  if (CWnd* label = GetDlgItem(IDC_SECT_VAL_OFFSET_LABEL)) label->ShowWindow(SW_HIDE);
  m_cbOffset.ShowWindow(SW_HIDE);
}

// ---- showing the record ----------------------------------------------------------------

int CCMSectItemVal::ShapeIndex() const { return CSectUtil::GetShapeIndexFromNameReg(m_sect.Part1.strShape); }

void CCMSectItemVal::FillControls() {
  ++m_bFilling;
  const T_SECT_SECTBASE_D& base = m_sect.Part1.BaseA;
  CDlgUtil::CobxSetCurSelItemData(&m_cbMatl, (DWORD_PTR)m_sect.iMatlType);
  if (CWnd* name = GetDlgItem(IDC_SECT_VAL_NAME)) name->SetWindowText(m_sect.strName);
  const int nIndex = ShapeIndex();
  int found = -1;
  // The shape combo is searched by item data. If no item matches, the selection becomes -1 and the
  // combo is cleared.
  for (int i = 0; i < m_cbShape.GetCount() && found < 0; ++i)
    if ((int)m_cbShape.GetItemData(i) == nIndex) found = i;
  m_cbShape.SetCurSel(found);
  // A shape taken from a steel-section database (a non-empty strDBName) keeps its built-up flag
  // fixed.
  m_chkBuiltUp.EnableWindow(base.strDBName.IsEmpty());
  m_chkBuiltUp.SetCheck(base.iFabType != 2 ? 1 : 0);
  // The grid's shape index is reset only when it differs from the record's shape.
  if (m_grid.GetShapeIndex() != nIndex) m_grid.SetShapeIndex(nIndex);
  m_grid.DataToGrid();
  m_cbOffset.SetCurSel(m_sect.Part1.iOffset - 1);
  ShowPicture();
  Repaint();
  --m_bFilling;
}

void CCMSectItemVal::ShowPicture() {
  const int nIndex = ShapeIndex();
  // The message is shown and the previous picture stays in place.
  if (nIndex < 0) {
    AfxMessageBox(CmdText(kInvalidShape));
    return;
  }
  // The library's further shapes have no picture of their own.
  SetPicture(m_stPicture, nIndex < (int)(sizeof kPictures / sizeof kPictures[0]) ? kPictures[nIndex] : 0);
}

void CCMSectItemVal::Repaint() {
  if (m_wndView.GetSafeHwnd()) m_wndView.Invalidate();
}

// ---- handlers --------------------------------------------------------------------------

void CCMSectItemVal::OnShapeChanged() {
  // The same-shape test below keeps the values when the current shape is picked again.
  if (m_bFilling) return;
  const int sel = m_cbShape.GetCurSel();
  if (sel < 0) return;
  const int nIndex = (int)m_cbShape.GetItemData(sel);
  if (nIndex == ShapeIndex()) return;
  m_grid.SetShapeIndex(nIndex);
  m_sect.Part1.strShape = CSectUtil::GetShapeNameFromIndexReg(nIndex);
  // The typed name is read before FillControls writes the name edit from m_sect, so the name is
  // not lost.
  m_sect.strName = WindowText(GetDlgItem(IDC_SECT_VAL_NAME));
  // A new shape starts with no sizes and no values.
  m_sect.Part1.BaseA.Initialize();
  FillControls();
}

void CCMSectItemVal::OnNameChange() {
  if (!m_bFilling) m_sect.strName = WindowText(GetDlgItem(IDC_SECT_VAL_NAME));
}

void CCMSectItemVal::OnBuiltUpClicked() {
  if (!m_bFilling) m_sect.Part1.BaseA.iFabType = m_chkBuiltUp.GetCheck() ? 1 : 2;
}

void CCMSectItemVal::OnNameSetFocus() {
  // EM_SETSEL with 0 and -1 selects all the text. It is posted so that it is handled after the
  // focus change has finished.
  if (CWnd* name = GetDlgItem(IDC_SECT_VAL_NAME)) name->PostMessage(EM_SETSEL, 0, (LPARAM)-1);
}

void CCMSectItemVal::OnOffsetChanged() {
  if (m_bFilling) return;
  // The offset is 1-based, as in Dlg2Data.
  m_sect.Part1.iOffset = m_cbOffset.GetCurSel() + 1;
  Repaint();
}
