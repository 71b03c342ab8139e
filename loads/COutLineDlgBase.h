// What the wind-load outline dialog (COutLineDefineDlg) and the shielding-face dialog
// (CWindRigionDefineDlg) share: a modeless window (one per document) that lists the
// records of its table - a run of stories and a list of plan points each - and adds,
// modifies and deletes them, each as one transaction. A derived dialog gives its list
// columns (a table that outlives it), its table (COutLineTableDlg), its story boxes and,
// for outlines, the name.
//
// Rules:
// - The point edit (CMouseEdit2, point numbers, 100 at most per input) takes typed numbers
//   or points picked in the view; Add and Modify end the picking, read it as a number
//   list, and every number must name a point ("IDS_CMD_WR_Invalid_point_lst" otherwise,
//   nothing written). The points are stored as keys in the order given, repeats kept, and
//   shown as "%d" and ", %d" numbers.
// - Add and Modify need a start and an end story ("IDS_CMD_WR_Select_story_again");
//   Modify needs exactly one selected row ("IDS_CMD_WR_Select_one_item") whose record can
//   be read (else it stops without writing) and keeps the record's key and leading value;
//   Delete needs a selected row ("IDS_CMD_WR_Select_items") and removes every selected
//   row's record in one transaction. A refused input leaves records and controls as they
//   were. An Add, Modify or Delete the table refuses says why, once, in the table's words
//   (AddRecord, ModifyRecord, DeleteRecords: common/CCmdWrite.h), and a Modify of a row
//   whose record has gone says so ("IDS_CMD_GRID_WRITE_REFUSED"); the list is read again
//   from the table.
// - After Add or Modify the row of the changed record is selected; after Delete, the row
//   above the last deleted one (the first row when that was the first).
// - Selecting a row shows its points, stories and name in the editors: Modify writes what
//   the user changed, never a previous row's value. While the record shown changes (an
//   undo of the Modify that wrote it, a write elsewhere), each editor that still holds what
//   the window showed of it shows it as stored; what the user changed since stays.
// - The list follows every transaction of the table (rebuilt once per transaction); the
//   records selected stay selected while they are listed, and what the boxes hold (points
//   typed, stories chosen) stays as the user left it; a
//   record whose stories or tower cannot be read is listed with empty texts for what is
//   missing, and a point that no longer exists is left out of its points text. Story
//   transactions rebuild the story boxes (the end story stays chosen while it is listed).
// - The stories the boxes show chosen are held by their records (common/CCmdHeldChoice.h):
//   a renumber elsewhere moves a choice with its story; a story that goes leaves its box
//   with no choice, and an undo that brings it back chooses it again; a new story taking
//   its number is never chosen.
// - Points are shown by number, stories and towers by name: a transaction that renumbers,
//   renames, deletes or brings back one the window shows rebuilds the list, its selected
//   rows kept selected, and the point edit, while it holds the text the window put there.
//   Points the user did not retype are read back by key, so a renumber made elsewhere
//   never moves an outline onto another point.
// - The row-to-key and key-to-row maps always describe the list as last built.
#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "afx/CComboBox.h"
#include "afx/CListCtrl.h"
#include "common/CCmdHeldChoice.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CClassStor.h"
#include "db/CCobxStor.h"
#include "db/DB_CDataBase.h"
#include "ui/CDBDlgBase.h"
#include "ui/CDBUpdateConnector.h"
#include "view/CMouseEdit2.h"

class CMDBCtrl;
struct NMHDR;

// One record of either table as the dialogs handle it (the name is empty for faces).
struct T_WIND_RANGE {
  int lead = 0;
  CString name;
  UINT startStory = 0;
  UINT endStory = 0;
  CUIntArray points;
};

class COutLineDlgBase : public CDBDlgBase, public CDBUpdateConnector {
  DECLARE_DYNAMIC(COutLineDlgBase)

 public:
  // What a list column shows.
  enum Content { SHOW_NAME, SHOW_TOWER, SHOW_FROM, SHOW_TO, SHOW_POINTS };
  struct Column {
    const char* titleKey;
    int width;
    int format;  // LVCFMT_
    Content content;
  };

  COutLineDlgBase(UINT nIDTemplate, CWnd* pParent, const Column* cols, int nCols);

  BOOL OnInitDialog() override;
  void SetListCtrlHeader();
  // Sets the start-story box up, then SetEndStoryCmb.
  virtual void UpdateStoryCmb() = 0;
  // Fills the end-story box for the start story chosen (empty without one).
  virtual void SetEndStoryCmb() = 0;
  // The list read again, the selected records kept selected.
  void UpdateNameList();
  // The list read again from the table, nothing selected.
  void FillNameList();
  // Replays a transaction of the model database.
  void UpdateBuffer(const DB_CDataBase& db);
  // The selected rows, from the top.
  void GetSelectedItemList(CListCtrl& list, std::vector<int>& rows) const;

  void OnCmdAdd();
  void OnCmdModify();
  void OnCmdDelete();
  void OnCmdClose();
  void OnItemchangedCmdRegionLst(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelchangeCmdStoryFromCmb();

  // The record key of a list row, 0 when none; the row of a key, -1 when not listed.
  UINT GetRowKey(int row) const;
  int GetKeyRow(UINT key) const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDBUpdate(const DB_CDataBase& db) override { UpdateBuffer(db); }
  // The data hints hand on a transaction's update records as a transaction does.
  void OnHint(LPARAM lHint, CObject* pHint) override;

  // ---- what a derived dialog gives -------------------------------------------------------
  virtual UINT GetTableID() const = 0;
  virtual void ReadList(CUIntArray& keys, std::vector<T_WIND_RANGE>& recs) const = 0;
  virtual BOOL ReadRecord(UINT key, T_WIND_RANGE& rec) const = 0;
  // The writes; a refused one is told.
  virtual BOOL AddRecord(const T_WIND_RANGE& rec) = 0;
  virtual BOOL ModifyRecord(UINT key, const T_WIND_RANGE& rec) = 0;
  virtual BOOL DeleteRecords(const CUIntArray& keys) = 0;
  // Fills the controls of its own at start (the name box).
  virtual void InitControls() {}
  // Puts the dialog's name into a record Add or Modify writes.
  virtual void ReadName(T_WIND_RANGE&) {}
  // Shows the name of a record whose row was selected.
  virtual void ShowName(const T_WIND_RANGE&) {}
  // The record shown went from was to now: the name shown follows while it shows was's.
  virtual void FollowName(const T_WIND_RANGE& was, const T_WIND_RANGE& now) {
    (void)was;
    (void)now;
  }

  // The selected end story's key, 0 when none.
  UINT GetEndStory() const;
  // Selects the end story; bKept: one the box does not offer is added first (the end story
  // a shown outline holds).
  BOOL SelectEndStory(UINT key, BOOL bKept = FALSE);
  // The end stories of the start story shown (SetEndStoryCmb), keepEnd selected again (as
  // SelectEndStory); remembers the start they were filled for.
  void FillEndStories(UINT keepEnd, BOOL bKept);
  UINT StartStory();
  static std::vector<UINT> StoryKeys(const CComboBox& box);

  CListCtrl m_listRegion;
  CCobxStor m_cmbStoryFrom;
  // Filled by SetEndStoryCmb only (a plain combo: a story box would fill itself).
  CComboBox m_cmbStoryTo;
  UINT m_nEndListStart = 0;  // the start story the end stories were filled for
  CMouseEdit2 m_editPoints;
  CMDBCtrl* m_pMDBCtrl = nullptr;

 private:
  // Reads the point edit into keys; 0 after the message when it names no points.
  BOOL ReadPoints(CUIntArray& keys);
  // Reads the start and end story; 0 after the message when either is missing.
  BOOL ReadStories(T_WIND_RANGE& rec);
  // Selects and focuses one row (clamped into the list); nothing for an empty list.
  void SelectRow(int row);
  // A row whose record has gone: the list read again, then the message.
  void TellRefused();
  CString PointsText(const CUIntArray& keys) const;
  void ShowRecord(int row);
  // The point edit shows these points (by number; a missing one left out).
  void ShowPoints(const CUIntArray& keys);
  // The list rebuilt for the numbers and names it shows, its selection kept; the point
  // edit too while the user has not changed it.
  void FollowShownNames();
  // The record the editors show changed: each editor that still shows it as it was shows
  // it as it is.
  void FollowShownRecord();
  // What the story boxes hold now becomes what they were given for the record shown.
  void KeepShownStories();

  const Column* m_pColumns;
  int m_nColumns;
  std::unordered_map<int, UINT> m_rowToKey;
  std::unordered_map<UINT, int> m_keyToRow;
  UINT m_nLastKey = 0;
  // The points the point edit was given and the text it was shown as; every point key the
  // list or the edit shows, every story key the list shows.
  std::vector<UINT> m_editKeys;
  CString m_strEditText;
  std::unordered_set<UINT> m_shownPointKeys, m_shownStoryKeys;
  BOOL m_bNamesStale = FALSE;
  BOOL m_bRefilling = FALSE;  // the list is rebuilt: its selection shows no record
  std::vector<UINT> m_selectedKeys;  // the records of the rows the user selected last
  // The record the editors were last given (ShowRecord), as it was then; whether the
  // transaction being followed changed it.
  UINT m_nShownKey = 0;
  T_WIND_RANGE m_shown;
  UINT m_shownFrom = 0, m_shownEnd = 0;  // the stories the boxes were given for it
  BOOL m_bShownChanged = FALSE;
  // The start and end stories chosen, held by their records through each transaction;
  // whether the end stories were filled for the start shown when the transaction began.
  CCmdHeldChoice m_startChoice = CCmdHeldChoice::Of<CClassStor>();
  CCmdHeldChoice m_endChoice = CCmdHeldChoice::Of<CClassStor>();
  BOOL m_bStartAsFilled = FALSE;
  // The stories (the story boxes), then the table (the list; m_nLastKey the key of its
  // last entry).
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
