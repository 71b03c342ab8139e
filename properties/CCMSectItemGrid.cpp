// CCMSectItemGrid: the sheet, showing and reading the shape, the recompute. Cell texts,
// hooks and keys are in CCMSectItemGridCells.cpp.
#include "properties/CCMSectItemGrid.h"

#include "afx/AfxMessageBox.h"
#include "afx/AfxSystem.h"
#include "common/CmdText.h"
#include "db/CDBDoc.h"
#include "db/CSectDB.h"
#include "db/CSectUtil.h"
#include "db/CUnitCtrl.h"
#include "properties/CCMSecViewWnd.h"

IMPLEMENT_DYNAMIC(CCMSectItemGrid, CGXGridWnd)

namespace {

// The sixteen value rows from row 10: the name's text key suffix and the field of
// T_SECT_SECTBASE_D the row shows (its unit kind and range with it).
struct ValueRow {
  // The suffix joined to "IDS_WG_CMD__ADDD__" gives the row's label in the name column.
  const char* name;
  const char* path;
};
// The rule comes from path, but ValueOf takes rows 0 to 11 from MakeMapStiffVar's slot of the same
// index and rows 12 to 15 from its own list; each row's path and pointer must name the same field.
const ValueRow kValueRows[CCMSectItemGrid::VALUE_ROWS] = {
    {"Area", "Stiff.Area"},       {"Asy", "Stiff.Asy"},         {"Asz", "Stiff.Asz"},
    {"Ixx", "Stiff.Ixx"},         {"Iyy", "Stiff.Iyy"},         {"Izz", "Stiff.Izz"},
    {"Cyp", "Stiff.Cyp"},         {"Cym", "Stiff.Cym"},         {"Czp", "Stiff.Czp"},
    {"Czm", "Stiff.Czm"},         {"Qyb", "Stiff.Qyb"},         {"Qzb", "Stiff.Qzb"},
    {"PeriOut", "PeriOut"},       {"PeriIn", "PeriIn"},         {"Cent_Y", "Design.Cent_Y"},
    {"Cent_Z", "Design.Cent_Z"},
};
// Thirteen significant digits, so the cell text rounds a stored value very little.
const char* const kValueFormat = "%.13g";

// What the sheet says of a cell's text: a text with characters that are no number, a
// number too big to hold, a formula that gives none, each its own warning; an empty cell
// reads as 0.
const CCmdFieldSays kCellSays{.messages = {.notNumber = "IDS_CMD0417__Character_exist_in_the_number_",
                                           .badFormula = "IDS_CMD0417__Formula_is_invalid_",
                                           .tooBig = "IDS_CMD0417__Out_of_value_range_"},
                              .policy = {.emptyReadsAs = 0.0}};

// Widths of columns 1 to 3 in order, indexed by column minus one.
const int kColWidths[CCMSectItemGrid::COL_COUNT] = {45, 85, 35};
const int kButtonRowHeight = 22;
const int kFontSize = 10;


}  // namespace

CCMSectItemGrid::CCMSectItemGrid()
    : CCmdNumberFields(this),
      m_bInitialized(0), m_pView(nullptr), m_pBase(nullptr), m_nKind(-1), m_nShapeIndex(-1) {
  for (double& d : m_dShown) d = 0.0;
}

CCMSectItemGrid::~CCMSectItemGrid() = default;

CUnitCtrl* CCMSectItemGrid::Units() const {
  // Built once and kept, so the pointer handed out outlives the call.
  static CUnitCtrl s_internal;  // no document: internal units
  return CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetUnitCtrl() : &s_internal;
}

// A second call empties the sheet and forgets base, kind and shape, so SetData lays it out again
// from scratch.
void CCMSectItemGrid::InitGrid(CCMSecViewWnd* pView) {
  m_pView = pView;
  if (m_bInitialized) {
    // A second preparation starts from an empty sheet.
    SetRowCount(0);
    SetColCount(0);
    m_pBase = nullptr;
    m_nKind = m_nShapeIndex = -1;
  }
  Initialize();
  CGXGridParam* param = GetParam();
  // Undo, moving and the formula engine are off; a pasted formula is handled by ReadValue instead.
  param->EnableUndo(FALSE);
  param->EnableMoveRows(FALSE);
  param->EnableMoveCols(FALSE);
  param->EnableTrackColWidth(FALSE);
  param->EnableFormulaEngine(FALSE);
  ChangeStandardStyle(CGXStyle().SetFontSize(kFontSize));
  HideRows(0, 0);
  HideCols(0, 0);
  m_bInitialized = 1;
}

// Only the value sheet is laid out; other kinds just keep base and kind, and the current cell is
// reset either way.
void CCMSectItemGrid::SetData(T_SECT_SECTBASE_D* pBase, int nKind) {
  m_pBase = pBase;
  m_nKind = nKind;
  if (nKind == SHEET_VALUE) {
    // The previous lock state is kept and restored at the end, so a caller's lock holds across the
    // layout.
    const BOOL wasLocked = LockUpdate(TRUE);
    SetRowCount(ROW_COUNT);
    SetColCount(COL_COUNT);
    HideRows(0, 0);
    HideCols(0, 0);
    for (ROWCOL c = 1; c <= COL_COUNT; ++c) SetColWidth(c, c, kColWidths[c - 1]);
    const CGXStyle label = CGXStyle().SetReadOnly(TRUE).SetInterior(GetSysColor(COLOR_BTNFACE));
    SetStyleRange(CGXRange().SetCols(COL_NAME), label);
    SetStyleRange(CGXRange().SetCols(COL_UNIT), label);
    // Both title rows and the Calculate row span the name and unit columns.
    for (ROWCOL r : {(ROWCOL)ROW_SIZE_TITLE, (ROWCOL)ROW_STIFF_TITLE, (ROWCOL)ROW_CALC}) {
      SetCoveredCellsRowCol(r, COL_NAME, r, COL_UNIT);
      SetStyleRange(CGXRange(r, COL_NAME), CGXStyle().SetReadOnly(TRUE).SetHorizontalAlignment(GX_HA_CENTER));
    }
    SetValueRange(CGXRange(ROW_SIZE_TITLE, COL_NAME), (LPCTSTR)CmdText("IDS_WG_CMD__ADDD__Size"));
    SetValueRange(CGXRange(ROW_STIFF_TITLE, COL_NAME), (LPCTSTR)CmdText("IDS_WG_CMD__ADDD__Stiffness"));
    SetStyleRange(CGXRange(ROW_CALC, COL_NAME), CGXStyle().SetControl(GX_IDS_CTRL_PUSHBTN));
    SetValueRange(CGXRange(ROW_CALC, COL_NAME), (LPCTSTR)CmdText("IDS_WG_CMD__ADDD__Calculate_Stiffness"));
    SetRowHeight(ROW_CALC, ROW_CALC, kButtonRowHeight);

    ShowUnitNames();
    for (int i = 0; i < VALUE_ROWS; ++i) {
      const ROWCOL r = ROW_VALUE_FIRST + (ROWCOL)i;
      const CString key = CString("IDS_WG_CMD__ADDD__") + kValueRows[i].name;
      SetValueRange(CGXRange(r, COL_NAME), (LPCTSTR)CmdText(key));
      // Second moments and the torsion constant in exponent form.
      if (r >= ROW_VALUE_FIRST + 3 && r <= ROW_VALUE_FIRST + 5)
        SetStyleRange(CGXRange(r, COL_VALUE), CGXStyle().SetFormat(GX_FMT_SCIENTIFIC).SetPlaces(4));
    }
    LockUpdate(wasLocked);
    // Binding after the labels are set, since each bound cell takes its row label as its name in
    // messages.
    BindCells();
    Redraw();
  }
  ROWCOL r = 0, c = 0;
  ResetCurrentCell();
  // The current cell goes to the first editable cell after the size title row, if any.
  if (FindEditableCell(TRUE, ROW_SIZE_TITLE, COL_NAME, r, c)) SetCurrentCell(r, c);
}

int CCMSectItemGrid::SizeCount() const {
  if (m_nShapeIndex < 0) return 0;
  // The shape is counted as a steel regular shape and the count clamped to 0..SIZE_ROWS; a
  // negative answer gives 0.
  const int n = CSectUtil::GetSizeCountByRegShape(CSectUtil::GetShapeNameFromIndexReg(m_nShapeIndex), SECT_MATL_STEEL);
  return n < 0 ? 0 : n > SIZE_ROWS ? (int)SIZE_ROWS : n;
}

void CCMSectItemGrid::SetShapeIndex(int nIndex) {
  m_nShapeIndex = nIndex;
  // The index is kept for every kind; rows, titles and bindings change only on the value sheet.
  if (m_nKind != SHEET_VALUE) return;
  const BOOL wasLocked = LockUpdate(TRUE);
  const int n = SizeCount();
  // All size rows are shown, then those from n on hidden again; e.g. n = 3 leaves the first three.
  HideRows(ROW_SIZE_FIRST, ROW_SIZE_LAST, FALSE);
  if (n < SIZE_ROWS) HideRows(ROW_SIZE_FIRST + (ROWCOL)n, ROW_SIZE_LAST, TRUE);
  CStringArray titles;
  CSectUtil::GetSizeTitleFromShapeIndexReg(nIndex, titles, SECT_MATL_STEEL);
  for (int i = 0; i < SIZE_ROWS; ++i)
    SetValueRange(CGXRange(ROW_SIZE_FIRST + (ROWCOL)i, COL_NAME), i < titles.GetSize() ? (LPCTSTR)titles[i] : "");
  LockUpdate(wasLocked);
  // Rebinding is needed because which size rows are bound depends on SizeCount.
  BindCells();
  Redraw();
}

CCmdNumberRule CCMSectItemGrid::RuleOf(ROWCOL r) {
  // A size as the record keeps it (0 or above: a section of typed values has no size check).
  if (r >= ROW_SIZE_FIRST && r <= ROW_SIZE_LAST)
    return CCmdNumberRule::Of<T_SECT_SECTBASE_D>("dSize[0]", kValueFormat).Says(kCellSays);
  // Title and button rows get the default rule.
  if (r < ROW_VALUE_FIRST || r > ROW_VALUE_LAST) return CCmdNumberRule();
  return CCmdNumberRule::Of<T_SECT_SECTBASE_D>(kValueRows[r - ROW_VALUE_FIRST].path, kValueFormat).Says(kCellSays);
}

void CCMSectItemGrid::ShowUnitNames() {
  CString length;
  Units()->GetUnitSystem(UNIT_LENGTH, length);
  for (ROWCOL r = ROW_SIZE_FIRST; r <= ROW_SIZE_LAST; ++r) SetValueRange(CGXRange(r, COL_UNIT), (LPCTSTR)length);
  for (ROWCOL r = ROW_VALUE_FIRST; r <= ROW_VALUE_LAST; ++r) {
    CString unit;
    Units()->GetUnitSystem(UnitKindOf(r), unit);
    SetValueRange(CGXRange(r, COL_UNIT), (LPCTSTR)unit);
  }
}

// Cells left alone are shown again from m_dShown in the new units; an edited cell's text is
// converted by FollowCell and marked edited again, so it is still read as typed.
void CCMSectItemGrid::FollowUnits(const CUnitCtrl& before) {
  CCmdNumberFields::FollowUnits(before);
  if (m_nKind != SHEET_VALUE || !m_pBase) return;
  const BOOL wasLocked = LockUpdate(TRUE);
  ShowUnitNames();
  for (ROWCOL r = ROW_SIZE_FIRST; r <= ROW_VALUE_LAST; ++r) {
    if (!IsNumberCell(r, COL_VALUE)) continue;
    CString typed;
    if (!IsCellEdited(r, COL_VALUE)) {
      SetValueRange(CGXRange(r, COL_VALUE), (LPCTSTR)CCmdNumberFields::CellText(this, r, COL_VALUE, m_dShown[r]));
    } else if (FollowCell(this, r, COL_VALUE, before, typed)) {
      SetValueRange(CGXRange(r, COL_VALUE), (LPCTSTR)typed);
      SetCellEdited(r, COL_VALUE, TRUE);
    }
    // Number cells up to the last size row are size rows, which take their format from the text
    // now shown.
    if (r <= ROW_SIZE_LAST) SetSizeFormat(r);
  }
  LockUpdate(wasLocked);
  Redraw();
}

// The label without surrounding blanks names the cell in the field's messages.
CString CCMSectItemGrid::LabelOf(ROWCOL r) {
  CString label = GetValueRowCol(r, COL_NAME);
  label.Trim();
  return label;
}

void CCMSectItemGrid::BindCells() {
  // Old bindings go first so none is left twice; a sheet that is not the value sheet ends with no
  // bound cells.
  UnbindCells(this);
  if (m_nKind != SHEET_VALUE) return;
  const int n = SizeCount();
  for (int i = 0; i < n; ++i) {
    const ROWCOL r = ROW_SIZE_FIRST + (ROWCOL)i;
    BindCell(this, r, COL_VALUE, RuleOf(r), CCmdFieldLabel::Text(LabelOf(r)));
  }
  for (ROWCOL r = ROW_VALUE_FIRST; r <= ROW_VALUE_LAST; ++r)
    BindCell(this, r, COL_VALUE, RuleOf(r), CCmdFieldLabel::Text(LabelOf(r)));
}

// A pointer into the base record; null without a base or for a title or button row.
double* CCMSectItemGrid::ValueOf(ROWCOL r) {
  if (!m_pBase) return nullptr;
  if (r >= ROW_SIZE_FIRST && r <= ROW_SIZE_LAST) return &m_pBase->dSize[r - ROW_SIZE_FIRST];
  if (r < ROW_VALUE_FIRST || r > ROW_VALUE_LAST) return nullptr;
  const int i = (int)(r - ROW_VALUE_FIRST);
  // The map is filled again on each call from the current Stiff block.
  if (i < 12) {
    double* stiff[12];
    CSectUtil::MakeMapStiffVar(&m_pBase->Stiff, stiff);
    return stiff[i];
  }
  double* const rest[4] = {&m_pBase->PeriOut, &m_pBase->PeriIn, &m_pBase->Design.Cent_Y, &m_pBase->Design.Cent_Z};
  return rest[i - 12];
}

BOOL CCMSectItemGrid::IsNumberCell(ROWCOL r, ROWCOL c) const {
  if (m_nKind != SHEET_VALUE || c != COL_VALUE) return FALSE;
  // Hidden size rows beyond the shape's count are not number cells, so they are neither read nor
  // refreshed.
  return (r >= ROW_SIZE_FIRST && r < ROW_SIZE_FIRST + (ROWCOL)SizeCount()) ||
         (r >= ROW_VALUE_FIRST && r <= ROW_VALUE_LAST);
}

void CCMSectItemGrid::ShowValue(ROWCOL r) {
  const double* v = ValueOf(r);
  if (!v) return;
  SetValueRange(CGXRange(r, COL_VALUE), (LPCTSTR)CCmdNumberFields::CellText(this, r, COL_VALUE, *v));
  // Kept per row: the text rebuilt on a unit change and the starting value of ReadValue both come
  // from it.
  m_dShown[r] = *v;
  if (r <= ROW_SIZE_LAST) SetSizeFormat(r);
}

// E.g. 0.00005 is shown in exponent form with 2 places; 0 or 0.25 in fixed form, with 2, 4 or 3
// places for unit index 0, 2 or any other.
void CCMSectItemGrid::SetSizeFormat(ROWCOL r) {
  // The number the cell shows, as it shows it (a plain number, no unit).
  double shown = 0.0;
  // Read with no range and no unit, so any plain number picks the format; text that is no number
  // gets the fixed one.
  const BOOL bNumber = CCmdNumberRule::Real(0, DB_CRange()).Read(GetExpressionRowCol(r, COL_VALUE), shown);
  CGXStyle style;
  if (bNumber && !(shown >= 0.0001 || shown == 0.0)) {
    style.SetFormat(GX_FMT_SCIENTIFIC).SetPlaces(2);
  } else {
    int index[2] = {0, 0};
    Units()->GetUnitIndexCurrent(index);
    style.SetFormat(GX_FMT_FIXED).SetPlaces(index[0] == 0 ? 2 : index[0] == 2 ? 4 : 3);
  }
  SetStyleRange(CGXRange(r, COL_VALUE), style);
}

BOOL CCMSectItemGrid::ReadValue(ROWCOL r, double& v) {
  // ReadCell is handed the shown value as its starting value.
  v = m_dShown[r];
  // A formula that reached the cell without being edited there (a paste) is read as the
  // number it gives, which the cell then holds.
  CString text = GetValueRowCol(r, COL_VALUE);
  text.Trim();
  // Only a cell marked edited whose text starts with '=' is converted here.
  if (IsCellEdited(r, COL_VALUE) && !text.IsEmpty() && text[0] == '=') {
    if (!ConvertFormula(text)) {
      AfxMessageBox(CmdText("IDS_CMD0417__Formula_is_invalid_"));
      SetCurrentCell(r, COL_VALUE);
      SetFocus();
      return FALSE;
    }
    // The converted text is written back and marked edited, so ReadCell reads the number it now
    // holds.
    SetValueRange(CGXRange(r, COL_VALUE), (LPCTSTR)text);
    SetCellEdited(r, COL_VALUE, TRUE);
  }
  return ReadCell(this, r, COL_VALUE, v);
}

void CCMSectItemGrid::DataToGrid() {
  if (m_nKind != SHEET_VALUE || !m_pBase) return;
  const BOOL wasLocked = LockUpdate(TRUE);
  const int n = SizeCount();
  for (int i = 0; i < n; ++i) ShowValue(ROW_SIZE_FIRST + (ROWCOL)i);
  for (ROWCOL r = ROW_VALUE_FIRST; r <= ROW_VALUE_LAST; ++r) ShowValue(r);
  LockUpdate(wasLocked);
  Redraw();
}

int CCMSectItemGrid::GridToData() {
  if (m_nKind != SHEET_VALUE || !m_pBase) return 1;
  // A cell being edited is left first: a text it does not take keeps the user there.
  if (!LeaveEdit()) return 0;
  // Indexed by row, ROW_COUNT + 1 long so the last row fits.
  double values[ROW_COUNT + 1] = {};
  const int n = SizeCount();
  for (ROWCOL r = ROW_SIZE_FIRST; r <= ROW_VALUE_LAST; ++r)
    if (IsNumberCell(r, COL_VALUE) && !ReadValue(r, values[r])) return 0;  // nothing is written
  // Only the shape's first n sizes are written; the others keep their stored values.
  for (int i = 0; i < n; ++i) *ValueOf(ROW_SIZE_FIRST + (ROWCOL)i) = values[ROW_SIZE_FIRST + i];
  for (ROWCOL r = ROW_VALUE_FIRST; r <= ROW_VALUE_LAST; ++r) *ValueOf(r) = values[r];
  return 1;
}

// Computes on a scratch regular section of the current shape holding a copy of the base, using the
// document's section table or the default one. Only perimeters, centres and the stiffness block
// are copied back, never the sizes; 0 without a base or table, or when the computation refuses,
// with the base untouched.
int CCMSectItemGrid::Recompute() {
  if (!m_pBase) return 0;
  T_SECT_D sect;
  sect.Initialize();
  sect.iType = SECT_TYPE_REGULAR;
  sect.Part1.strShape = CSectUtil::GetShapeNameFromIndexReg(m_nShapeIndex);
  sect.Part1.BaseA = *m_pBase;
  CSectDB* db = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetSectDB() : CSectDB::GetDefault();
  if (!db || !db->CalcSectData(sect)) return 0;
  const T_SECT_SECTBASE_D& done = sect.Part1.BaseA;
  m_pBase->PeriIn = done.PeriIn;
  m_pBase->PeriOut = done.PeriOut;
  m_pBase->Design.Cent_Y = done.Design.Cent_Y;
  m_pBase->Design.Cent_Z = done.Design.Cent_Z;
  m_pBase->Stiff = done.Stiff;
  return 1;
}

void CCMSectItemGrid::Repaint() {
  // The preview is only invalidated, and only while its window exists.
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->Invalidate();
}
