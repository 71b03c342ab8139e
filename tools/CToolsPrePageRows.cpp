// The row building blocks the member fills of the building-model page share.
#include "common/CmdText.h"
#include "db/CClassMatl.h"
#include "db/CClassMemb.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "db/CUnitCtrl.h"
#include "tools/AttrChoices.h"
#include "tools/AttrRowText.h"
#include "tools/AttrSeismicGrade.h"
#include "tools/CToolsPrePage.h"
#include "db/T_MEMB_D.h"

namespace {

// Each overload names the field that holds a record's shown name; NamedChoices calls NameOf on its
// Rec, so the record type picks the overload.
const CString& NameOf(const T_MATL_D& r) { return r.name; }
const CString& NameOf(const T_SECT_D& r) { return r.strName; }
const CString& NameOf(const T_THIK_D& r) { return r.name; }

// The choices of one table's records offered for a row: names ("%s") and keys of the
// records that can be read, and the position of current among them. A current record the
// list does not offer is added at its end, so that the row shows what the member holds;
// -1 when there is none (current 0, or a record that cannot be read): the row shows no
// choice rather than one the member does not have.
template <class Table, class Rec>
void NamedChoices(const Table& table, const CUIntArray& keys, UINT current, CStringArray& names, CUIntArray& data,
                  int& sel) {
  // Stays -1 unless a record with the key current is added below, whatever the caller passed in.
  sel = -1;
  auto add = [&](UINT key) {
    Rec rec;
    // A key whose record cannot be read adds neither a name nor a key, so names and data stay the
    // same length and data[i] is always the key of names[i].
    if (!table.Get(key, rec)) return;
    CString name;
    name.Format("%s", (LPCTSTR)NameOf(rec));
    // Taken before the Add, so it is the index the new entry gets: for keys {5, 7, 9} and current
    // 7, sel is 1.
    if (key == current) sel = (int)names.GetSize();
    names.Add(name);
    data.Add(key);
  };
  for (UINT key : keys) add(key);
  // Runs only when current was not among the readable keys; if its record cannot be read either,
  // sel stays -1.
  if (sel < 0 && current) add(current);
}

// The unit text of the given kind, empty without a document; kind 1 serves the length label and
// kind 4 the beta angle's.
CString UnitLabel(int nKind) {
  CString unit;
  if (CDBDoc* doc = CDBDoc::m_pDBDoc) doc->GetUnitCtrl()->GetUnitSystem(nKind, unit);
  return unit;
}

}  // namespace

// m_matr is reread before the list is cleared, and m_nShownKind is the kind OnPropChangeValue uses
// to find a committed row's handler.
void CToolsPrePage::BeginMembFill(int nObjClass, UINT membKey, int nListKind, int nRefresh) {
  m_ctrl.m_nObjClass = nObjClass;
  m_ctrl.m_nObjKey = membKey;
  m_matr.Initialize();
  m_ctrl.GetMemberAttr(m_matr, nRefresh);
  m_nShownKind = nListKind;
  ClearList();
}

// The bindings BindRow made are dropped before RemoveAll deletes the rows they refer to.
void CToolsPrePage::ClearList() {
  UnbindRows();
  m_list.RemoveAll();
}

void CToolsPrePage::AddIdTypeStoryRows(UINT membKey, const T_MEMB_D& memb, const CString& typeText) {
  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_GENERAL"));
  // The number from the member table by key; without that table, the record's own number.
  m_list.AddItem(CmdText("IDS_CMD_ATTR_MEMB_ID"), PROP_COL_STATIC,
                 (int)(m_pMemb ? m_pMemb->GetMembNoByKey(membKey) : memb.number));
  m_list.AddItem(CmdText("IDS_CMD_ATTR_MEMB_MEMB_TYPE"), PROP_COL_STATIC, typeText, 0);
  m_list.AddItem(CmdText("IDS_CMD_ATTR_PONT_STORY"), PROP_COL_STATIC, m_matr.storyText, 0);
}

// Returns FALSE when the materials for the section cannot be listed, before either row is added,
// or when the sections cannot be listed, after the material row is already in the list.
BOOL CToolsPrePage::AddMaterialSectionRows(UINT membKey) {
  // Material: the materials offered for the section; the member's own, else the applied one.
  UINT curMatl = m_matr.matlKey;
  // A member with no material of its own shows the applied one.
  if (curMatl == 0) GetAppliedMaterialKey(membKey, curMatl);
  CUIntArray keys;
  if (!m_pMatl || !m_pMatl->GetKeyListBySect(m_matr.sectKey, keys)) return FALSE;
  CStringArray names;
  CUIntArray data;
  // Overwritten by NamedChoices with -1 or the position of the current material.
  int sel = 0;
  NamedChoices<CClassMatl, T_MATL_D>(*m_pMatl, keys, curMatl, names, data, sel);
  CUIntArray ids = AttrMembStrip(32800, 34572);
  m_list.AddItem(CmdText("IDS_CMD_ATTR_MEMB_MATERIAL"), PROP_COL_COMBO, names, data, ids, BITMAP_MEMB_ROWS, 0, 0.0,
                 sel);

  // Section: the sections of the material the material row shows; with none shown, those
  // of the materials offered (the sections of the member's section kind).
  const UINT shownMatl = sel >= 0 && sel < data.GetSize() ? data[sel] : !data.IsEmpty() ? data[0] : curMatl;
  // keys, names and data are reused for the section row; sel is rewritten by the second
  // NamedChoices call.
  keys.RemoveAll();
  // Returning here leaves the material row in the list with no section row after it.
  if (!m_pSect || !m_pSect->GetKeyListByMatl(shownMatl, keys)) return FALSE;
  names.RemoveAll();
  data.RemoveAll();
  NamedChoices<CClassSect, T_SECT_D>(*m_pSect, keys, m_matr.sectKey, names, data, sel);
  ids = AttrMembStrip(32808, 34573);
  m_list.AddItem(CmdText("IDS_CMD_ATTR_MEMB_SECTION"), PROP_COL_COMBO, names, data, ids, BITMAP_MEMB_ROWS, 0, 0.0, sel);
  return TRUE;
}

// Offers only materials of type "C". Without a material table the material row is still added,
// with no choices; only a missing thickness table returns FALSE.
BOOL CToolsPrePage::AddConcreteThicknessRows(UINT membKey, const CString& thikLabel) {
  UINT curMatl = m_matr.matlKey;
  if (curMatl == 0) GetAppliedMaterialKey(membKey, curMatl);
  CUIntArray keys;
  if (m_pMatl) m_pMatl->GetKeyListByType(keys, "C");
  CStringArray names;
  CUIntArray data;
  int sel = 0;
  if (m_pMatl) NamedChoices<CClassMatl, T_MATL_D>(*m_pMatl, keys, curMatl, names, data, sel);
  CUIntArray ids = AttrMembStrip(32800, 34572);
  m_list.AddItem(CmdText("IDS_CMD_ATTR_MEMB_MATERIAL"), PROP_COL_COMBO, names, data, ids, BITMAP_MEMB_ROWS, 0, 0.0,
                 sel);

  keys.RemoveAll();
  if (!m_pThik) return FALSE;
  // Every thickness record is offered, whatever the material.
  m_pThik->GetKeyList(keys);
  names.RemoveAll();
  data.RemoveAll();
  NamedChoices<CClassThik, T_THIK_D>(*m_pThik, keys, m_matr.thikKey, names, data, sel);
  ids = AttrMembStrip(32803, 34610);
  m_list.AddItem(thikLabel, PROP_COL_COMBO, names, data, ids, BITMAP_MEMB_ROWS, 0, 0.0, sel);
  return TRUE;
}

void CToolsPrePage::AddLengthRow() {
  CString label;
  label.Format("%s [%s]", CmdText("IDS_CMD_ATTR_MEMB_LENGTH").c_str(), UnitLabel(1).c_str());
  // The stored length is shown converted to the current length unit.
  m_list.AddItem(label, PROP_COL_STATIC, CCmdNumberRule::Real(UNIT_LENGTH, DB_CRange()).ToCurrent(m_matr.length));
}

void CToolsPrePage::AddBetaAngleRow() {
  // The offered angles become "%d" texts, for example 90 becomes "90".
  CArray<int> betas;
  FillBetaAngleChoices(betas);
  CStringArray choices;
  for (int b : betas) {
    CString one;
    one.Format("%d", b);
    choices.Add(one);
  }
  CString label;
  label.Format("%s %s", CmdText("IDS_CMD_ATTR_MEMB_BETA_ANGLE").c_str(), UnitLabel(4).c_str());
  CUIntArray ids = AttrMembStrip(34187, 34574);
  // An angle beyond a full turn either way is refused.
  CCmdNumberRule rule = CCmdNumberRule::Of<T_MEMB_D>("beta");
  // The rule refuses an angle outside the DB_CRange::Angle range before anything is written.
  rule.Within(DB_CRange::Angle());
  CCmbBtnProp* row =
      m_list.AddItem(label, PROP_COL_COMBO_EDIT, choices, ids, BITMAP_MEMB_ROWS, 1, rule.ToCurrent(m_matr.beta), 0);
  // Ties the row to m_matr.beta and the rule; ApplyBetaAngleRow reads the typed value back through
  // ReadRow.
  BindRow(row, m_matr.beta, rule, CCmdFieldLabel::Text(label));
}

void CToolsPrePage::AddConnectedPointsRow() {
  m_list.AddItem(CmdText("IDS_CMD_ATTR_MEMB_CONNECTED_PONTS"), PROP_COL_STATIC, AttrPointNumbersText(m_matr.pontNos),
                 0);
}

void CToolsPrePage::AddTemperatureRow() {
  // With the flag set, the two values in "%g, %g" form, so 20 and -5 show as "20, -5"; otherwise
  // the none text.
  AddTextRow(CmdText("IDS_CMD_ATTR_MEMB_TEMPERATURE"),
             m_matr.tempFlag ? AttrFmt("%g, %g", m_matr.temp[0], m_matr.temp[1]) : CmdText("IDS_CMD_ATTR_NONE"), 32989,
             34515);
}

T_MBTP_D CToolsPrePage::ReadDesignTypes(UINT dsgnKey) const {
  T_MBTP_D mbtp;
  mbtp.Initialize();
  // Without the table, or when Get fails, the record keeps its initialized values.
  if (auto* t = TableOf<CClassMbtp>(m_pDB)) t->Get(dsgnKey, mbtp);
  return mbtp;
}

// False when there is no document.
BOOL CToolsPrePage::IsAutoMembTypeMode() const { return CDBDoc::m_pDBDoc && CDBDoc::m_pDBDoc->IsAutoMembTypeMode(); }

void CToolsPrePage::AddSeismicGradeRow(UINT membKey, int nWall, UINT first, UINT third) {
  CStringArray grades;
  FillSeismicGradeChoices(m_pDB, grades, m_matr.sectKey, nWall);
  const int grade = GetSeismicGradeIndex(m_pDB, m_matr.sectKey, membKey, nWall);
  // In auto member-type mode the grade is only shown as text, empty when its index is outside the
  // choices; otherwise it is a choice row with that index selected.
  if (IsAutoMembTypeMode())
    AddTextRow(CmdText("IDS_CMD_ATTR_MEMB_LVL"), grade >= 0 && grade < grades.GetSize() ? grades[grade] : CString(),
               first, third);
  else
    AddChoiceRow(CmdText("IDS_CMD_ATTR_MEMB_LVL"), grades, grade, first, third);
}

void CToolsPrePage::AddTextRow(const CString& label, const CString& text, UINT first, UINT third,
                              PROP_COLTYPE nKind) {
  CUIntArray ids = AttrMembStrip(first, third);
  m_list.AddItem(label, nKind, text, ids, BITMAP_MEMB_ROWS);
}

void CToolsPrePage::AddTextRows(std::initializer_list<TextRowDef> rows) {
  // Each definition's key is turned into its label text with CmdText.
  for (const TextRowDef& r : rows) AddTextRow(CmdText(r.key), r.text, r.first, r.third, r.kind);
}

void CToolsPrePage::AddChoiceRow(const CString& label, CStringArray& choices, int sel, UINT first, UINT third) {
  CUIntArray ids = AttrMembStrip(first, third);
  m_list.AddItem(label, PROP_COL_COMBO, choices, ids, BITMAP_MEMB_ROWS, 0, 0.0, sel);
}

BOOL CToolsPrePage::BeginSectionMembFill(int nObjClass, UINT membKey, const T_MEMB_D& memb, int nListKind,
                                         int nRefresh) {
  // Must run first: it loads m_matr, which every row after it reads.
  BeginMembFill(nObjClass, membKey, nListKind, nRefresh);
  AddIdTypeStoryRows(membKey, memb, m_matr.typeText);
  if (!AddMaterialSectionRows(membKey)) return FALSE;
  AddLengthRow();
  AddBetaAngleRow();
  AddConnectedPointsRow();
  return TRUE;
}

void CToolsPrePage::AddDesignTypeRows(const T_MBTP_D& mbtp, DesignRowDef* rows, int nRows) {
  CArray<int> sel;
  for (int i = 0; i < nRows; ++i) {
    const DesignRowDef& r = rows[i];
    // A row's own position function wins; otherwise row i is placed from autoFlag[i] and value[i],
    // so row i corresponds to design value i + 1, the number the edit table's rows carry.
    sel.Add(r.position ? r.position(mbtp, *r.list)
                       : AttrDesignPos(*r.list, r.hasAuto, mbtp.autoFlag[i], mbtp.value[i], r.values, r.fallback));
  }
  // The last definition is taken as the protection row, so nRows must be at least 1.
  const CStringArray& protect = *rows[nRows - 1].list;
  const int protectSel = sel[nRows - 1];
  // m_strProtect starts as the shown protection text, and a position past the list's end gives
  // empty text; the Protection handler replaces it after a successful write.
  m_strProtect = protectSel < protect.GetSize() ? protect[protectSel] : CString();
  for (int i = 0; i < nRows; ++i)
    AddChoiceRow(CmdText(rows[i].key), *rows[i].list, sel[i], rows[i].first, rows[i].third);
}

void CToolsPrePage::AddLoadRows(UINT membKey, int nSelector, const char* labelKey, UINT first, UINT third) {
  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_LOAD"));
  CStringArray loads;
  // The load texts are built for the member's length, and the first one is selected.
  MakeLoadTexts(membKey, m_matr.length, nSelector, loads);
  AddChoiceRow(CmdText(labelKey), loads, 0, first, third);
  // The temperature row follows the load row inside the same load group.
  AddTemperatureRow();
}

void CToolsPrePage::AddCodeChoiceRow(const char* labelKey, CStringArray& choices, const CString& code, UINT first,
                                     UINT third) {
  // The code's leading number is the position: code "1" selects the second choice, while code "3"
  // with three choices gives -1, which leaves no choice selected.
  int sel = AttrLeadingNumber(code);
  if (sel >= choices.GetSize()) sel = -1;
  AddChoiceRow(CmdText(labelKey), choices, sel, first, third);
}

void CToolsPrePage::AddFactorRows(UINT membKey, const GradeRowDef& grade, std::initializer_list<TextRowDef> rows,
                                  BOOL bEquivMom) {
  m_list.AddGroupItem(CmdText("IDS_CMD_ATTR_MEMB_FACT"));
  AddSeismicGradeRow(membKey, grade.nWall, grade.first, grade.third);
  AddTextRows(rows);
  // The equivalent moment factor is added only for a steel member, and only when bEquivMom is set.
  if (bEquivMom && m_pMemb && m_pMemb->IsSteel(m_matr.membKey))
    AddTextRow(CmdText("IDS_CMD_ATTR_MEMB_EQUIV_MOM_FCT"), AttrFmt("%g", m_matr.equivMom), 34677, 34673);
  // The uncertainty factor is added only for a reinforced-concrete member, and only when user
  // design coefficients are in use.
  if (HasUserDesignCoeffs() && m_pMemb && m_pMemb->IsRC(m_matr.membKey))
    AddTextRow(CmdText("IDS_CMD_ATTR_MEMB_UNCERT_LCOM_FCT"), AttrFmt("%g", m_matr.uncertFact), 34708, 34709);
}

void CToolsPrePage::AddFactorRowsAndExpand(UINT membKey, std::initializer_list<TextRowDef> rows, BOOL bEquivMom) {
  // Every member fill that comes through here uses the fixed kLineGradeRow grade definition.
  AddFactorRows(membKey, kLineGradeRow, rows, bEquivMom);
  m_list.ExpandAll(TRUE);
}
