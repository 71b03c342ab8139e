// Value editing on the building-model page: the row the user committed, found by its
// label in the table of the shown-list kind, is converted into what the model stores and
// handed to the attribute control.
#include "afx/AfxMessageBox.h"
#include "common/CmdText.h"
#include "tools/AttrChoices.h"
#include "tools/AttrRowText.h"
#include "tools/CToolsPrePage.h"

// The handler of each kind of row, and the rows of each shown-list kind: a row is found by
// its label (the key's text; a label that carries a unit after it starts with it), and a
// guarded row takes no commit of the value it already showed (wParam 1). The release of a
// secondary beam is not guarded.
struct CToolsPrePage::RowEdits {
  enum Guard { GUARDED, FREE, GUARDED_BUT_SBEAM };
  struct Row;
  // Applies the committed text of a row. A successful write refills the list inside the
  // attribute control's call: a handler does not touch the row after one.
  using Apply = void (*)(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  struct Row {
    const char* key;
    bool prefix;  // the label carries a unit after the key's text
    Guard guard;
    Apply apply;
    int (*convert)(const CString&);  // the text as the code stored, -1 for none
    int value;                       // design value number, from 1
  };
  struct Table {
    int kind;
    const Row* rows;
    size_t count;
  };
  template <size_t N>
  static constexpr Table Of(int kind, const Row (&rows)[N]) {
    return {kind, rows, N};
  }

  static const Row* Find(int kind, const CString& label);

  static void CoordX(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void CoordY(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Material(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Section(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Thickness(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Beta(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Design(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Protection(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void WallBase(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void WallDetail(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Support(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Release(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void Grade(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);
  static void SlabLoad(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text);

  // The design block whole from a copy with value e.value set to code (extra: the wall's
  // base kind, -1 none): a refused write leaves the page's record as stored. A protection
  // row remembers the text written.
  static void WriteDesign(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text, int code,
                          int extra, bool protection);

  static const Row kPontRows[], kColumnRows[], kBeamRows[], kWallRows[], kSlabRows[], kBraceRows[];
  static const Table kTables[];
};

using Edits = CToolsPrePage::RowEdits;

const Edits::Row Edits::kPontRows[] = {
    {"IDS_CMD_ATTR_PONT_COORD_X", true, FREE, &CoordX, nullptr, 0},
    {"IDS_CMD_ATTR_PONT_COORD_Y", true, FREE, &CoordY, nullptr, 0},
};

const Edits::Row Edits::kColumnRows[] = {
    {"IDS_CMD_ATTR_MEMB_MATERIAL", false, GUARDED, &Material, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_SECTION", false, GUARDED, &Section, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_BETA_ANGLE", true, FREE, &Beta, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_COL_LOW_STORY", false, GUARDED, &Design, &AttrTextToAutoYesNoCode, 1},
    {"IDS_CMD_ATTR_MEMB_COL_TRANS", false, GUARDED, &Design, &AttrTextToYesNoCode, 2},
    {"IDS_CMD_ATTR_MEMB_COL_CORNER", false, GUARDED, &Design, &AttrTextToYesNoCode, 3},
    {"IDS_CMD_ATTR_MEMB_COL_VOLUNTARY", false, GUARDED, &Design, &AttrTextToYesNoCode, 4},
    {"IDS_CMD_ATTR_MEMB_COL_PROTECT", false, GUARDED, &Protection, &AttrTextToAutoYesNoCode, 5},
    {"IDS_CMD_PJST_SUPPORT", false, GUARDED, &Support, &AttrTextToSupportCode, 0},
    {"IDS_CMD_ATTR_MEMB_LVL", false, GUARDED, &Grade, nullptr, 0},
};

const Edits::Row Edits::kBeamRows[] = {
    {"IDS_CMD_ATTR_MEMB_MATERIAL", false, GUARDED, &Material, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_SECTION", false, GUARDED, &Section, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_BETA_ANGLE", true, FREE, &Beta, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_BEAM_FRAME", false, GUARDED, &Design, &AttrTextToGgrGnrYrCode, 1},
    {"IDS_CMD_ATTR_MEMB_BEAM_CANTILEVER", false, GUARDED, &Design, &AttrTextToAutoYesNoCode, 2},
    {"IDS_CMD_ATTR_MEMB_BEAM_BJPB", false, GUARDED, &Design, &AttrTextToAutoYesNoCode, 3},
    {"IDS_CMD_ATTR_MEMB_BEAM_MIDDLE", false, GUARDED, &Design, &AttrTextToBrJrMrCode, 4},
    {"IDS_CMD_ATTR_MEMB_BEAM_TRANS", false, GUARDED, &Design, &AttrTextToYesNoCode, 5},
    {"IDS_CMD_ATTR_MEMB_BEAM_PROTECT", false, GUARDED, &Protection, &AttrTextToAutoYesNoCode, 6},
    {"IDS_CMD_ATTR_MEMB_RELEASE", false, GUARDED_BUT_SBEAM, &Release, &AttrTextToEndFixityCode, 0},
    {"IDS_CMD_ATTR_MEMB_LVL", false, GUARDED, &Grade, nullptr, 0},
};

const Edits::Row Edits::kWallRows[] = {
    {"IDS_CMD_ATTR_MEMB_MATERIAL", false, GUARDED, &Material, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_THICK", false, GUARDED, &Thickness, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_WALL_SHEAR", false, GUARDED, &Design, &AttrTextToAutoYesNoCode, 1},
    {"IDS_CMD_ATTR_MEMB_WALL_INFORCE", false, GUARDED, &Design, &AttrTextToAutoYesNoCode, 2},
    {"IDS_CMD_ATTR_MEMB_WALL_GJRJ", false, GUARDED, &Design, &AttrTextToAutoYesNoCode, 3},
    {"IDS_CMD_ATTR_MEMB_WALL_PROT_BASE", false, GUARDED, &WallBase, &AttrTextToIbKindCode, 4},
    {"IDS_CMD_ATTR_MEMB_WALL_DETAIL", false, GUARDED, &WallDetail, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_LVL", false, GUARDED, &Grade, nullptr, 0},
};

const Edits::Row Edits::kSlabRows[] = {
    {"IDS_CMD_ATTR_MEMB_MATERIAL", false, GUARDED, &Material, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_THICK", false, GUARDED, &Thickness, nullptr, 0},
    {"IDS_CMD_PURE_THICK", false, GUARDED, &Thickness, nullptr, 0},  // a stair slab's or landing's
    // Guarded: a slab under its story's loads shows them, and choosing them again gives it
    // no loads of its own.
    {"IDS_CMD_ATTR_MEMB_SLAB_LOAD", false, GUARDED, &SlabLoad, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_SLAB_PROTECT", false, GUARDED, &Protection, &AttrTextToIbJpLpCode, 1},
};

const Edits::Row Edits::kBraceRows[] = {
    {"IDS_CMD_ATTR_MEMB_MATERIAL", false, GUARDED, &Material, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_SECTION", false, GUARDED, &Section, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_BETA_ANGLE", true, FREE, &Beta, nullptr, 0},
    {"IDS_CMD_ATTR_MEMB_RELEASE", false, GUARDED, &Release, &AttrTextToEndFixityCode, 0},
    {"IDS_CMD_ATTR_MEMB_LVL", false, GUARDED, &Grade, nullptr, 0},
};

// Kinds 2 (empty member groups) and 9 (line member) have no editable rows.
const Edits::Table Edits::kTables[] = {
    Of(LIST_PONT, kPontRows),   Of(LIST_COLUMN, kColumnRows), Of(LIST_BEAM, kBeamRows), Of(LIST_SBEAM, kBeamRows),
    Of(LIST_WALL, kWallRows),   Of(LIST_SLAB, kSlabRows),     Of(LIST_BRACE, kBraceRows),
};

namespace {

bool LabelMatches(const CString& label, const Edits::Row& row) {
  const CString text = CmdText(row.key);
  return row.prefix ? label.str().starts_with(text.str()) : label == text;
}

// The chosen text of the seismic-grade row as its code; -1 for a text that names no grade
// (the empty selection among them), 0 only for the "none" entry.
int GradeCode(const CString& text) {
  const int code = AttrTextToSeismicGradeCode(text);
  if (code != 0) return code;
  return text == CmdText("IDS_CMD_MEMB_None") ? 0 : -1;
}

}  // namespace

const Edits::Row* Edits::Find(int kind, const CString& label) {
  for (const Table& t : kTables) {
    if (t.kind != kind) continue;
    for (size_t i = 0; i < t.count; ++i)
      if (LabelMatches(label, t.rows[i])) return &t.rows[i];
  }
  return nullptr;
}

// The typed text in the current length unit; a refused one was told and is undone.
void Edits::CoordX(CToolsPrePage& page, CCmbBtnProp& row, const Row&, const CString&) {
  double v = 0.0;
  if (page.ReadRow(&row, v)) page.m_ctrl.ModifyPontCoordX(v);
}

void Edits::CoordY(CToolsPrePage& page, CCmbBtnProp& row, const Row&, const CString&) {
  double v = 0.0;
  if (page.ReadRow(&row, v)) page.m_ctrl.ModifyPontCoordY(v);
}

void Edits::Material(CToolsPrePage& page, CCmbBtnProp&, const Row&, const CString&) { page.ApplyMaterialRow(); }

void Edits::Section(CToolsPrePage& page, CCmbBtnProp&, const Row&, const CString&) { page.ApplySectionRow(); }

void Edits::Thickness(CToolsPrePage& page, CCmbBtnProp&, const Row&, const CString&) { page.ApplyThicknessRow(); }

void Edits::Beta(CToolsPrePage& page, CCmbBtnProp&, const Row&, const CString&) { page.ApplyBetaAngleRow(); }

void Edits::WriteDesign(CToolsPrePage& page, CCmbBtnProp&, const Row& e, const CString& text, int code, int extra,
                        bool protection) {
  T_DMTP_D block = page.m_matr.dmtp;
  block.value[e.value - 1] = code;
  if (page.m_ctrl.ModifyMembDType(block, extra) && protection) page.m_strProtect = text;
}

void Edits::Design(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text) {
  const int code = e.convert(text);
  if (code != -1) WriteDesign(page, row, e, text, code, -1, false);
}

void Edits::Protection(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text) {
  const int code = e.convert(text);
  if (code != -1) WriteDesign(page, row, e, text, code, -1, true);
}

// The base flag's value and, as the extra value, the base kind of the list position.
void Edits::WallBase(CToolsPrePage& page, CCmbBtnProp& row, const Row& e, const CString& text) {
  const int code = e.convert(text);
  if (code == -1) return;
  const int extra = AttrTextToIbKindCode2(text);
  if (extra != -1) WriteDesign(page, row, e, text, code, extra, true);
}

// YES or NO against the wall-detail flag: nothing is written when it already says so.
void Edits::WallDetail(CToolsPrePage& page, CCmbBtnProp&, const Row&, const CString& text) {
  if (text == CmdText("IDS_CMD_ATTR_YES") && page.m_matr.wallDetail == 0)
    page.m_ctrl.ModifyMembWDtail(1);
  else if (text == CmdText("IDS_CMD_ATTR_NO") && page.m_matr.wallDetail != 0)
    page.m_ctrl.ModifyMembWDtail(0);
}

// Nothing stores a column's support from here: the row shows the stored choice again.
void Edits::Support(CToolsPrePage&, CCmbBtnProp&, const Row&, const CString&) {}

void Edits::Release(CToolsPrePage& page, CCmbBtnProp&, const Row& e, const CString& text) {
  const int code = e.convert(text);
  if (code == -1) return;
  const CString before = page.m_matr.release;
  page.m_matr.release.Format("%d", code);
  if (!page.m_ctrl.ModifyMembRelease(code)) page.m_matr.release = before;
}

void Edits::Grade(CToolsPrePage& page, CCmbBtnProp&, const Row&, const CString& text) {
  const int grade = GradeCode(text);
  if (grade != -1) page.m_ctrl.ModifyMembLVL(grade);
}

// An entry of the list stands for its loads as stored; any other text is "DEAD, LIVE" in
// the current unit of an area load. Handed over in kN/m^2; a text that is not two such
// numbers is refused with the load's message, and the row shows the slab's loads again.
void Edits::SlabLoad(CToolsPrePage& page, CCmbBtnProp& row, const Row&, const CString& text) {
  if (text.IsEmpty()) return;
  CString stored;
  bool listed = false;
  for (const auto& [dead, live] : page.m_slabLoads)
    if (!listed && AttrSlabLoadText(dead, live) == text) {
      stored = AttrSlabLoadStored(dead, live);
      listed = true;
    }
  if (listed || AttrSlabLoadIn(text, stored)) {
    page.m_ctrl.ModifySlabLoad(stored);
  } else {
    row.SetValue(CPropVariant(AttrSlabLoadText(page.m_matr.slabDead, page.m_matr.slabLive)));
    AfxMessageBox(AttrSlabLoadRule().RefusalMessage(row.GetName()), 0, 0);
  }
}

CCmbBtnProp* CToolsPrePage::CurrentRow() const {
  CBCGPProp* cur = m_list.GetCurSel();
  return cur && !cur->IsGroup() ? static_cast<CCmbBtnProp*>(cur) : nullptr;
}

int CToolsPrePage::ApplyMaterialRow() {
  const CCmbBtnProp* row = CurrentRow();
  const UINT key = row ? row->GetCmbItemData() : 0;
  return key != 0 && m_ctrl.ModifyMembMaterial(key) ? 1 : 0;
}

int CToolsPrePage::ApplySectionRow() {
  const CCmbBtnProp* row = CurrentRow();
  const UINT key = row ? row->GetCmbItemData() : 0;
  return key != 0 && m_ctrl.ModifyMembSection(key) ? 1 : 0;
}

int CToolsPrePage::ApplyThicknessRow() {
  const CCmbBtnProp* row = CurrentRow();
  const UINT key = row ? row->GetCmbItemData() : 0;
  return key != 0 && m_ctrl.ModifyMembThickness(key) ? 1 : 0;
}

int CToolsPrePage::ApplyBetaAngleRow() {
  CCmbBtnProp* row = CurrentRow();
  double beta = 0.0;
  if (!row || !ReadRow(row, beta) || !m_ctrl.ModifyMembBetaAngle(beta)) return 0;
  return m_ctrl.UpdatePostBetaAngle() ? 1 : 0;
}

LRESULT CToolsPrePage::OnPropChangeValue(WPARAM wParam, LPARAM) {
  const CWriting writing(*this);
  CCmbBtnProp* row = CurrentRow();
  if (!row) return 0;
  const RowEdits::Row* e = RowEdits::Find(m_nShownKind, row->GetName());
  if (!e) return 0;
  const bool guarded = e->guard == RowEdits::GUARDED || (e->guard == RowEdits::GUARDED_BUT_SBEAM && m_nShownKind != LIST_SBEAM);
  if (guarded && wParam == 1) return 0;
  const unsigned fill = m_list.GetFillCount();
  const CString label = row->GetName(), typed = row->FormatProperty();
  e->apply(*this, *row, *e, typed);
  // A write the model took refilled the list. Otherwise the row still shows the value
  // typed, unless its field told its refusal and showed the stored value again.
  if (m_list.GetFillCount() == fill && row->FormatProperty() == typed) ShowStoredAfterEdit(label, typed);
  return 0;
}

void CToolsPrePage::ShowStoredAfterEdit(const CString& label, const CString& shown) {
  if (m_strObjType == "p")
    FillPontAttrList(m_nShownKey, 0);
  else if (m_strObjType == "m")
    FillMembAttrList(m_nShownKey, 0);
  const CCmbBtnProp* row = m_list.FindRow(label);
  if (row && row->FormatProperty() != shown) AfxMessageBox(CmdText("IDS_CMD_ATTR_VALUE_NOT_WRITTEN"), 0, 0);
}
