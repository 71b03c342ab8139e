// The story page of the plan and story dialog: the stories of one tower in the story
// table (CCmdPlanStoryGrid, edit mode 1) and the generation of stories in series. The
// user gives a count, a height, a standard floor, a named slab load and one name or a
// prefix, a number range and a suffix; Add puts the new stories on top of the tower, Append
// below its stories, Insert right above the current row's story, Replace all in place of
// the tower's stories; Edit applies the ticked name, height, standard floor or slab load
// to the stories selected in the grid; Delete all deletes the tower's stories. The page
// also shows the main tower's outdoor ground level (set in CStoryGLevelDlg) or another
// tower's start level, makes a tower when a new name is typed into the tower box, and
// opens the story material dialog (CCmdPlanStoryDlgStorMatl) of its tower ("..." 16072).
//
// Rules:
// - Numbering: with a count above 1 the names are prefix + number + suffix from the end
//   number (top story) down to the start number, or up with the increasing check (then
//   the prefix becomes "B" and the suffix empty, else the suffix "F" and the prefix
//   empty); a change of the start or end number moves the other, once. A count of 1 shows
//   "1F" in the name edit.
// - Number fields (common/CCmdNumberFields.h): the count, the end and start numbers of a
//   series (read only while enabled, for a count above 1) and the height, each read as
//   a whole number where it is one (2.7 is 2). The count and the numbers are checked as
//   they are typed: outside 0 to 1000 they are refused with
//   "IDS_CMD_Value_gt_zero_and_lt_input" (with 1000) and the edit is emptied. Every
//   generating command then reads, in order, all or nothing:
//   1. the count: below 1 (an empty one too) "IDS_WG_CMD_IP_STORYDLG_WARNING_gt_or_eq_to_one",
//      and the count edit becomes 1;
//   2. a standard floor no story of another tower uses
//      ("IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules", the choice is cleared);
//      the page opens with the last standard floor that may serve its tower chosen;
//   3. the other numbers: a number outside 0 to 1000 (an empty one too) the range message,
//      the edit emptied; a height below 0 for one story "IDS_CMD_STOR_HEIGHT_NEGATIVE", not
//      above 0 for a series "IDS_CMD_STOR_HEIGHT_POSITIVE"; what else a field does not take
//      gets its one message;
//   4. the count and the series' numbers as they stand (the page computes one of them):
//      outside 0 to 1000 the range message, the edit emptied; the names the series runs
//      through, from the end number by the count, within 0 to 1000 too (the focus on the
//      start number).
//   A refusal takes the focus to its edit, and nothing is written. The outdoor ground
//   level and a tower's start level are shown in their fields' units, never read. The
//   numbering follows what the count and the numbers hold while the user types (a text a
//   field does not take changes nothing); a number it computes is the field's value as
//   shown.
// - Then every generating command checks, in order, before it writes anything: a series'
//   height above 0 ("IDS_CMD_STOR_HEIGHT_POSITIVE"); a name for one story
//   ("IDS_CMD_STOR_NAME_BLANK"); names no longer than the story name's declaration takes
//   (20 bytes, a Chinese character two: "IDS_CMD_STOR_NAME_LENGTH_LIMIT", CCmdName); and, but for Replace all, names no story of the
//   tower has, letter case ignored ("IDS_CMD_EXISTING_STOR_NAME"); and a standard floor
//   chosen (the Plan column's title and "IDS_WG_CMD__ADDD___has_not_been_entered_", as the
//   story table says of a row without one: no story is made without a floor). Edit compares its names
//   with the stories it does not change, letter case counted.
// - Each command is one undoable step: Replace all on the main tower also resets the
//   basement record, in the same step and only when the stories were replaced. A new
//   basement count (Replace all, the ground-level dialog) brings the model control's
//   released basement stories within it in the same step. Delete
//   all deletes every story of the tower but the base story, after the question. A step
//   the tables refuse (a story in use, a name, a tower) is told once, in the table's
//   words (common/CCmdWrite.h), and what was typed stays; a refused ground level leaves
//   the stored one shown.
// - Edit leaves what is not ticked as stored, and judges no height it does not write but
//   one the user typed (a story's height kept from an older model, below 0, loaded by
//   selecting its row, passes a rename); with the standard-floor check ticked and no
//   standard floor chosen the floors stay.
// - Insert without a current cell inserts where Append would.
// - The page follows every transaction of the story, standard-floor, basement and tower
//   tables: the grid replays it, the ground level is read again and shown, and after a
//   tower entry the tower typed last is selected once, else the tower the user chose
//   (typed or picked last, at first the one the page opened on) while it exists, so that
//   it comes back when it does (an undo and a redo), with the standard floor chosen for
//   it, else the tower shown while it exists (its standard-floor choice and selected
//   stories kept), else the main tower. A text typed into the tower box that names no
//   tower (a tower the table refused) stays while the shown tower stays, and comes back
//   with that tower when a transaction took the page to another one (the user's own
//   choice or typing of a tower forgets it).
//   A unit switch renumbers nothing: the count and the numbers are whole. What the user
//   typed into the generating controls stays; a story selected alone whose record the
//   transaction wrote shows its name, standard floor and height as they are now (but what
//   the user changed there, below). Selected stories the transaction deleted leave the
//   selection; when it deleted every selected story, and the page had been told of them
//   (the user's selection, or one the page made), the row now in the place of the topmost
//   one is selected and shown (never the append row), as a press on its header would, so
//   Edit writes the story the page shows. A selection the grid gave back by itself (a
//   story an undo brought back) that the redo takes away again leaves nothing selected,
//   as before the undo, and the controls show again the story they showed, with what the
//   user typed for it. The grid's rows typed and not committed follow the tower shown
//   (CCmdTowerStoryGrid::FollowToTower).
// - A story the grid shows by itself while the page follows a transaction (selected again
//   after an undo, or in the place of a deleted one) keeps what the user changed in the
//   name, height, standard-floor and slab-load controls when it is the story those
//   controls showed (a field the transaction changed there is shown as it is now); another
//   story is shown as stored, and what the user changed waits for the story it was typed
//   for (one story's at a time) and comes back when a transaction shows that story again.
//   What the page itself put there in answer to the user counts as the user's change: a
//   name the numbering wrote over the story's (a count given, or put back to 1 by a
//   refused command), the standard-floor box a choice of the tower or a refused floor
//   emptied. A renumbering while a transaction is followed leaves the name shown alone;
//   the series' numbers, prefix and suffix it replaces come back when a transaction
//   brings back the count they were shown for (the user's own numbering forgets them).
//   The user's own selection shows the story as stored and forgets what waits, so Edit
//   never writes a text onto a story it was not typed for.
#pragma once
#include <memory>
#include <unordered_set>
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CCobxMdul.h"
#include "db/CCobxName.h"
#include "db/CCobxPlan.h"
#include "db/CTextUnit.h"
#include "db/T_STOR_D.h"
#include "levels/ICmdPlanStoryGridOwner.h"
#include "levels/T_DLG_STORY_DATA_MATL.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgChild.h"

class CClassGrnd;
class CClassMdul;
class CClassNsbl;
class CClassPlan;
class CCmdWrite;
struct T_GRND_D;
class CClassStor;
class CCmdPlanStoryGrid;

class CCmdPlanStoryDlgStor : public CDlgChild,
                             public CDBUpdateConnector,
                             public ICmdPlanStoryGridOwner,
                             public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdPlanStoryDlgStor)

 public:
  explicit CCmdPlanStoryDlgStor(CWnd* pParent = nullptr);
  ~CCmdPlanStoryDlgStor() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The tower shown first (before the window is made); 1.
  int SetInitModulekey(UINT key);
  void TerminateGridEditing();
  // 1 when the standard floor may serve the tower: no story of another tower uses it.
  // A refusal shows "IDS_WG_CMD_IP_STORYDLG_WARNING_Already_used_modules" when bShowMessage.
  int CheckPlanKeyListToBeAssignedToMdul(UINT mdulKey, UINT planKey, int bShowMessage);
  void OnGridSelChanged(int n, UINT firstKey) override;

  CCmdPlanStoryGrid* GetGrid() const { return m_pGrid.get(); }
  const T_DLG_STORY_DATA_MATL& GetData() const { return m_data; }
  BOOL IsMainTower() const { return m_bMainTower; }

  // ---- commands ---------------------------------------------------------------------------
  void OnCmdAddBtn();
  void OnCmdAppendBtn();
  void OnCmdInsertBtn();
  void OnCmdModifyBtn();
  void OnCmdReplaceAllBtn();
  void OnCmdDeleteAllBtn();
  void OnCmdGroundLevelBtn();
  void OnCmdStoryMatlBtn();
  void OnComingSoon();
  void OnSelchangeTowerCombo();
  void OnKillfocusTowerCombo();
  void OnSelchangePlanCombo();
  void OnSelchangeSlabLoadCombo();
  void OnChangeCount();
  void OnChangeEndNo();
  void OnChangeStartNo();
  void UpdateNumbering();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDBUpdate(const DB_CDataBase& db) override;
  // The grid, the tower box and the story controls follow a transaction of db.
  void Follow(const DB_CDataBase& db);
  void Data2Dlg();
  // Data2Dlg's writing of the controls.
  void ShowData();
  int Dlg2Data();

 private:
  void ArrangeControls();
  void InitCtrl();
  void BindNumbers();
  // The height's rule: of one story (0 or more) or of a series (above 0).
  void BindHeight(BOOL bSeries);
  int CheckNumberRanges();
  // The check of a count or number as it is typed (0 when refused and emptied).
  BOOL CheckTyped(UINT id);
  int CheckPlan();
  // Main tower: 0 (after the message) when that many new stories above the base story
  // would be fewer than the basement count.
  int CheckHeight();
  int CheckStoryInput();
  int MakeStoryNames(CStringArray& names);
  // 0 (after the message) when a name equals one of the tower's stories but the skipped
  // ones: letter case ignored, or counted with bExactCase.
  int CheckNamesInTower(const CStringArray& names, const CUIntArray* skip, BOOL bExactCase);
  // The checks of every generating command and the records (bottom story first).
  int PrepareStories(BOOL bUnique, CArray<T_STOR_D>& recs);
  // Where Append puts new stories.
  int AppendPosition();
  // The other number of a series from the one changed ("end" changed or not).
  void SyncNumberRange(BOOL bEndChanged);
  // The count as the count edit holds it now (the last one taken while its text is no
  // count).
  int PeekCount();
  void ShowTowerGroups();
  // Shows another tower: its stories, start level and groups, no standard floor chosen.
  void ShowOtherTower(UINT key);
  // The shown tower after a tower entry that left it: its stories and start level afresh,
  // the user's choices kept.
  void ShowTowerAgain();
  void ReadGround();
  // Writes the basement record (through write, within its group when it holds one) with
  // the released basement stories brought within its count: one step.
  BOOL WriteGround(CCmdWrite& write, const T_GRND_D& ground);
  // The basement's first story and the ground level, as read last.
  void ShowGround();
  // The shown tower's start level as the model holds it now.
  void ShowStartLevel();
  // A story's name, standard floor and height in the generating controls (see the rules
  // for what a followed transaction keeps).
  void ShowStory(UINT key);
  // The key the numbering of a series is shown for: the count and the increasing check.
  int NumberingKey(int n) const;
  // A transaction is being shown (what the page writes is the program's).
  BOOL Following() const { return m_input.IsShowing(); }

  T_DLG_STORY_DATA_MATL m_data;
  CClassMdul* m_pMdul = nullptr;
  CClassStor* m_pStor = nullptr;
  CClassGrnd* m_pGrnd = nullptr;
  CClassPlan* m_pPlan = nullptr;
  CClassNsbl* m_pNsbl = nullptr;
  CString m_strTypedTower;
  // The tower the user chose or typed last (at first the one the page opened on), and the
  // standard floor chosen for it when a change elsewhere took the page to another tower.
  UINT m_nChosenTower = 0;
  UINT m_nChosenPlan = 0;
  // A text typed into the tower box that names no tower, kept for the tower shown beside
  // it while a transaction took the page to another tower.
  struct BoxText {
    UINT tower = 0;  // 0: none kept
    CString text;
  } m_boxParked;
  BOOL m_bSync = TRUE;
  BOOL m_bLoading = FALSE;   // Data2Dlg is writing the controls: their changes are not handled
  double m_startLevel = 0.0; // the shown tower's start level (another tower than the main one)
  BOOL m_bMainTower = TRUE;
  // What the user typed or chose in the story controls (name, height, standard floor, slab
  // load), for the story they show (0: none, the page's own data), and for one a
  // transaction took them away from (common/CCmdInput.h).
  CCmdInput m_input{this, this};
  // The series' numbers, prefix and suffix the user typed, for the count they were shown
  // for, and for one a transaction's selection renumbered away from (it comes back when one
  // brings that count back, an undo and its redo).
  CCmdInput m_numbers{this, this};
  CUIntArray m_toldStories;  // the grid's selection as the page was last told of it
  CUIntArray m_lostStories;  // a told selection a transaction deleted, a stand-in selected
  void TakeBackLostSelection(const CUIntArray& lost, const CUIntArray& after);
  std::unique_ptr<CCmdPlanStoryGrid> m_pGrid;
  // What a transaction wrote of the levels (towers, stories, standard floors, the ground):
  // m_walk, read by OnDBUpdate.
  CCmdUpdateDispatch m_dispatch;
  struct Walk {
    BOOL levels = FALSE, tower = FALSE;
    std::unordered_set<UINT> stories;  // the stories written
  } m_walk;

  CCobxMdul m_cobxMdul;
  CTextUnit m_textGroundUnit;
  CTextUnit m_textStartLevelUnit;
  CTextUnit m_textHeightUnit;
  CCobxPlan m_cobxPlan;
  CCobxName m_cobxName;

  DECLARE_MESSAGE_MAP()
};
