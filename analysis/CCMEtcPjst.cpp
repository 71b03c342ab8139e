/*
 * Shows a read-only summary of the open model in two grids. The model grid shows each model
 * table's record count and, for some tables, a last or largest number. The load grid shows each
 * load table's count. OnInitDialog takes the database from the document and fills parallel title,
 * count and last-number arrays from the counting functions in kModelRows and kLoadRows. FillGrid
 * then lays each set of arrays into its grid. Without a database every count is 0 and shows as the
 * none-text.
 */
#include "analysis/CCMEtcPjst.h"

#include <cstdlib>
#include <type_traits>
#include "afx/CDataExchange.h"
#include "common/CmdMembTypeText.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassCmld.h"
#include "db/CClassMatl.h"
#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassMemb.h"
#include "db/CClassNllp.h"
#include "db/CClassOwned.h"
#include "db/CClassPlan.h"
#include "db/CClassPont.h"
#include "db/CClassSect.h"
#include "db/CClassStld.h"
#include "db/CClassStor.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "db/DB_CCountView.h"
#include "res/resource.h"
#include "ui/CCompFunc.h"

IMPLEMENT_DYNAMIC(CCMEtcPjst, CDlgMove)

BEGIN_MESSAGE_MAP(CCMEtcPjst, CDlgMove)
  ON_BN_CLICKED(IDC_PJST_CLOSE, &CCMEtcPjst::OnCloseBtn)
END_MESSAGE_MAP()

namespace {

using CountFn = UINT (*)(DB_CDataBase* pDB);

// T is a table or a count view (db/DB_CCountView.h), which no database holds. A table is
// counted through the one the database holds: a local table object would compile each
// counted table's whole write path into this dialog.
template <class T>
UINT Count(DB_CDataBase* pDB) {
  // Chosen at compile time, so a count view never needs a table the database holds.
  if constexpr (std::is_base_of_v<DB_CDataClass, T>) {
    const DB_CDataClass* table = TableOf<T>(pDB);
    return table ? (UINT)table->GetCount() : 0;
  } else {
    // A view that fails to connect counts 0.
    T view;
    return view.ConnectToDB(pDB) ? (UINT)view.GetCount() : 0;
  }
}

// No point table gives 0, which shows as a blank cell.
UINT LastPontNo(DB_CDataBase* pDB) {
  CClassPont* table = TableOf<CClassPont>(pDB);
  return table ? table->GetLastNo() : 0;
}

UINT LargeMembNo(DB_CDataBase* pDB) {
  CClassMemb* table = TableOf<CClassMemb>(pDB);
  return table ? table->GetLargeNo() : 0;
}

// The largest key in use, 0 for an empty table.
template <class T>
UINT LargestKey(DB_CDataBase* pDB) {
  T* table = TableOf<T>(pDB);
  if (!table) return 0;
  CUIntArray keys;
  table->GetKeyList(keys);
  if (keys.GetSize() == 0) return 0;
  // Sorted descending, so keys[0] is the largest. Example: keys {3, 7, 5} give 7.
  std::qsort(keys.GetData(), (size_t)keys.GetSize(), sizeof(UINT), CCompFunc::UINTDesc);
  return keys[0];
}

struct ModelRow {
  const char* title;
  CountFn count;
  CountFn last;  // NULL: no last number
};
// Row order here is the grid's row order; the last-number column stays blank for rows with
// nullptr.
const ModelRow kModelRows[] = {
    {"IDS_CMD_PJST_MODEL_CTRL", Count<CClassMctl>, nullptr},
    {"IDS_WG_CMD__Module", Count<CClassMdul>, nullptr},
    {"IDS_CMD_MEMB_Plan", Count<CClassPlan>, nullptr},
    {"IDS_WG_CMD__ADDD__Story", Count<CClassStor>, nullptr},
    {CmdMembTypeText::Key(MembType::Point), Count<CClassPont>, LastPontNo},
    {"IDS_WG_CMD_ETC_PJST_MEMBERS", Count<CClassMemb>, LargeMembNo},
    {"IDS_CMD_ETC_Wall_Opening", Count<CClassAwop>, nullptr},
    {"IDS_CMD_MEMB_Material", Count<CClassMatl>, LargestKey<CClassMatl>},
    {"IDS_CMD_MEMB_Section", Count<CClassSect>, LargestKey<CClassSect>},
    {"IDS_CMD_MEMB_Thickness", Count<CClassThik>, LargestKey<CClassThik>},
    {"IDS_WG_CMD_ETC_PJST_SUPPORT", Count<CClassSpts>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_RIGID_LINK", Count<CClassRigd>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_DIAPHRAGM_DISCONNECT", Count<CClassDrls>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_POINT_LOCAL_AXIS", Count<CClassSkew>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_GENERAL_LINK", Count<CClassNlnk>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_CHANGE_GENERAL_LINK_PROP", Count<CClassCglp>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_FRAME_MEMBER_RELEASE", Count<CClassFrls>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_SLAB_END_RELEASE", Count<CClassSrls>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_MEMBER_OFFSET", Count<CClassOffs>, nullptr},
    {"IDS_WG_CMD_ETC_PJST_SURFACE_SUPPORT", Count<CClassSspt>, nullptr},
};

struct LoadRow {
  const char* title;
  CountFn count;
};
// Load rows have no last-number column.
const LoadRow kLoadRows[] = {
    {"IDS_CMD_ETC_Static_Load_Case", Count<CClassStld>},
    {"IDS_CMD_ETC_Point_Load", Count<CPtldLoads>},
    {"IDS_CMD_ETC_Line_Load", Count<CClassLnld>},
    {"IDS_CMD_ETC_Area_Load", Count<CClassArld>},
    {"IDS_WG_CMD_ETC_PJST_ASSIGN_BEAM_LOAD", Count<CClassBmla>},
    {"IDS_WG_CMD_ETC_PJST_ASSIGN_SLAB_LOAD", Count<CClassSbla>},
    {"IDS_WG_CMD_ETC_PJST_EXCEPTION_PATTERN_LOADING", Count<CClassExpl>},
    {"IDS_WG_CMD_ETC_PJST_SPECIFIED_DISPLACEMENT", Count<CClassSdsp>},
    {"IDS_WG_CMD_ETC_PJST_MEMBER_SELF_WEIGHT", Count<CClassSwgt>},
    {"IDS_WG_CMD_ETC_PJST_SYSTEM_TEMPERATURE", Count<CClassStmp>},
    {"IDS_WG_CMD_ETC_PJST_POINT_TEMPERATURE", Count<CClassPtmp>},
    {"IDS_WG_CMD_ETC_PJST_MEMBER_TEMPERATURE", Count<CClassMtmp>},
    {"IDS_CMD_PJST_PONT_MASS", Count<CClassPmas>},
    {"IDS_CMD_PJST_SPEC_FUNC", Count<CClassSpfc>},
    {"IDS_CMD_PJST_SETL_GRUP", Count<CClassSmpt>},
    {"IDS_CMD_PJST_SETL_LOAD", Count<CClassSmlc>},
};

// Layout: column titles, widths from the row-header column 0 on, the none-text.
const char* const kModelHeaders[] = {"IDS_WG_CMD__ADDD__Name", "IDS_CMD_PJST_Count", "IDS_CMD_PJST_Last_No"};
const char* const kLoadHeaders[] = {"IDS_WG_CMD__ADDD__Name", "IDS_CMD_PJST_Count"};
// Index 0 is the row-header column, hidden with width 0; the model grid needs four widths for
// columns 0 to 3.
const int kModelWidths[] = {0, 203, 68, 65};
const int kLoadWidths[] = {0, 207, 72};
constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 18;
constexpr int kFontSize = 10;

// Unsigned decimal, such as 42.
CString Number(UINT n) {
  CString s;
  s.Format("%u", n);
  return s;
}

// Row and column moves, column resizing and undo are turned off so the summary's layout stays as
// set.
void Prepare(CGXGridWnd& grid) {
  CGXGridParam* p = grid.GetParam();
  p->EnableUndo(FALSE);
  p->EnableMoveRows(FALSE);
  p->EnableMoveCols(FALSE);
  p->EnableTrackColWidth(FALSE);
  grid.ChangeStandardStyle(CGXStyle().SetFontSize(kFontSize));
}

}  // namespace

CCMEtcPjst::CCMEtcPjst(CWnd* pParent) : CDlgMove(IDD_CMD_PJST, pParent) {}

void CCMEtcPjst::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PJST_CLOSE, m_btnClose);
}

void CCMEtcPjst::OnCloseBtn() { CDialog::OnOK(); }

BOOL CCMEtcPjst::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  DB_CDataBase* pDB = CmdModelDB(m_pMDBCtrl);

  // Both grids are set up the same way; only the dialog item id differs.
  for (CGXGridWnd* grid : {&m_gridModel, &m_gridLoad}) {
    grid->SubclassDlgItem(grid == &m_gridModel ? IDC_PJST_GRID_MODEL : IDC_PJST_GRID_LOAD, this);
    if (!grid->IsInitialized()) grid->Initialize();
    grid->ChangeStandardStyle(CGXStyle().SetFontSize(kFontSize));
  }

  // Cleared first, so the arrays are rebuilt from the current model on each OnInitDialog.
  m_modelTitles.RemoveAll();
  m_modelCounts.RemoveAll();
  m_modelLastNos.RemoveAll();
  for (const ModelRow& row : kModelRows) {
    m_modelTitles.Add(CmdText(row.title));
    // No database gives 0 for every count.
    m_modelCounts.Add(pDB ? row.count(pDB) : 0);
    // Rows without a last-number function store 0, shown blank.
    m_modelLastNos.Add(pDB && row.last ? row.last(pDB) : 0);
  }
  m_loadTitles.RemoveAll();
  m_loadCounts.RemoveAll();
  for (const LoadRow& row : kLoadRows) {
    m_loadTitles.Add(CmdText(row.title));
    m_loadCounts.Add(pDB ? row.count(pDB) : 0);
  }

  FillGrid(m_gridModel, m_modelTitles, m_modelCounts, &m_modelLastNos, "IDS_CMD_MEMB_None", kModelWidths);
  FillGrid(m_gridLoad, m_loadTitles, m_loadCounts, nullptr, "IDS_WG_CMD__ADDD__None", kLoadWidths);
  return TRUE;
}

void CCMEtcPjst::FillGrid(CGXGridWnd& grid, const CStringArray& titles, const CUIntArray& counts,
                          const CUIntArray* pLastNos, const char* pszNone, const int* pWidths) {
  Prepare(grid);
  const ROWCOL nRows = (ROWCOL)titles.GetSize();
  // A last-number array adds a third column and picks the model headers.
  const ROWCOL nCols = pLastNos ? 3 : 2;
  const char* const* headers = pLastNos ? kModelHeaders : kLoadHeaders;
  // The previous lock state is kept, so an outer lock survives this call.
  const BOOL wasLocked = grid.LockUpdate(TRUE);
  grid.SetRowCount(nRows);
  grid.SetColCount(nCols);
  grid.SetRowHeight(0, 0, kHeaderHeight);
  // Row 0 is the header; data rows 1 to nRows are sized only when there are any.
  if (nRows > 0) grid.SetRowHeight(1, nRows, kRowHeight);
  // Runs from column 0, so pWidths needs nCols + 1 entries.
  for (ROWCOL c = 0; c <= nCols; ++c) grid.SetColWidth(c, c, pWidths[c]);
  // Nothing in either grid is edited: every cell only shows its value.
  grid.SetStyleRange(CGXRange(0, 0, nRows, nCols), CGXStyle().SetControl(GX_IDS_CTRL_STATIC).SetReadOnly(TRUE));
  for (ROWCOL c = 1; c <= nCols; ++c)
    grid.SetStyleRange(CGXRange(0, c),
                       CGXStyle().SetValue(CmdText(headers[c - 1])).SetHorizontalAlignment(GX_HA_CENTER));
  if (nRows > 0) {
    // Names align left and numbers align right.
    grid.SetStyleRange(CGXRange(1, 1, nRows, 1), CGXStyle().SetHorizontalAlignment(GX_HA_LEFT));
    grid.SetStyleRange(CGXRange(1, 2, nRows, nCols), CGXStyle().SetHorizontalAlignment(GX_HA_RIGHT));
  }
  const CString none = CmdText(pszNone);
  for (ROWCOL r = 1; r <= nRows; ++r) {
    const INT_PTR i = (INT_PTR)r - 1;
    grid.SetValueRange(CGXRange(r, 1), titles[i]);
    // A count of 0 shows the none-text instead of 0.
    grid.SetValueRange(CGXRange(r, 2), counts[i] ? Number(counts[i]) : none);
    // A last number of 0 shows blank.
    if (pLastNos) grid.SetValueRange(CGXRange(r, 3), (*pLastNos)[i] ? Number((*pLastNos)[i]) : CString());
  }
  grid.LockUpdate(wasLocked);
  // Redraws only when this call did the locking; an outer lock redraws later.
  if (!wasLocked) grid.Redraw();
}
