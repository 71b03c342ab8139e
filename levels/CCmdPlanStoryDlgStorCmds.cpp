// CCmdPlanStoryDlgStor: the commands, the tower box, the grid's selection and the refresh.
#include <algorithm>
#include <unordered_set>
#include "afx/AfxMessageBox.h"
#include "afx/CComboBox.h"
#include "common/CCmdName.h"
#include "common/CmdText.h"
#include "db/CClassGrnd.h"
#include "db/CClassMctl.h"
#include "db/CClassMdul.h"
#include "db/CClassNsbl.h"
#include "db/CClassPlan.h"
#include "db/CClassStor.h"
#include "db/DB_CDataBase.h"
#include "common/CCmdWrite.h"
#include "common/CmdShowText.h"
#include "levels/CCmdPlanStoryDlgStor.h"
#include "levels/CCmdPlanStoryDlgStorMatl.h"
#include "levels/CCmdPlanStoryGrid.h"
#include "levels/CStoryGLevelDlg.h"
#include "res/resource.h"

// ---- generating commands -------------------------------------------------------------------

void CCmdPlanStoryDlgStor::OnCmdAddBtn() {
  CArray<T_STOR_D> recs;
  if (!PrepareStories(TRUE, recs) || !m_pStor) return;
  CCmdWrite(*this).Add(m_pStor, recs);
}

// Below the tower's stories: above the base story in the main tower; right below the
// tower's lowest story in another; after the main tower's stories for a tower with none.
int CCmdPlanStoryDlgStor::AppendPosition() {
  if (!m_pStor) return 1;
  if (m_data.mdulKey == 1) return 2;
  CUIntArray keys;
  m_pStor->GetKeyList(keys, m_data.mdulKey);
  if (!keys.IsEmpty()) return m_pStor->GetSeq(keys[0]);
  m_pStor->GetKeyList(keys, 1);
  return keys.IsEmpty() ? 1 : m_pStor->GetSeq(keys[keys.GetUpperBound()]) + 1;
}

void CCmdPlanStoryDlgStor::OnCmdAppendBtn() {
  CArray<T_STOR_D> recs;
  if (!PrepareStories(TRUE, recs) || !m_pStor) return;
  CCmdWrite(*this).Insert(m_pStor, recs, AppendPosition());
}

void CCmdPlanStoryDlgStor::OnCmdInsertBtn() {
  if (!m_pGrid || !m_pStor) return;
  ROWCOL row = 0, col = 0;
  const BOOL current = m_pGrid->GetCurrentCell(row, col);
  const ROWCOL rows = m_pGrid->GetRowCount();
  CArray<T_STOR_D> recs;
  if (!PrepareStories(TRUE, recs)) return;
  int position = 0;
  if (!current || row == 0 || row >= rows) {
    position = AppendPosition();  // no current row, or the append row
  } else {
    const UINT key = m_pGrid->GetRowKey(row);
    const int seq = key ? m_pStor->GetSeq(key) : -1;
    position = (seq != -1 ? seq : m_pStor->GetCount()) + 1;
  }
  CCmdWrite(*this).Insert(m_pStor, recs, position);
}

void CCmdPlanStoryDlgStor::OnCmdModifyBtn() {
  if (!m_pGrid || !m_pStor) return;
  // A height Edit does not write (its box not ticked) is not judged while left alone: a
  // selected story's height kept from an older model (below 0) never holds up a rename.
  SetStoredValues(!IsDlgButtonChecked(IDC_PSD_STOR_APPLY_HEIGHT));
  const BOOL read = Dlg2Data();
  SetStoredValues(FALSE);
  if (!read) return;
  const BOOL load = IsDlgButtonChecked(IDC_PSD_STOR_APPLY_LOAD), plan = m_data.applyPlan,
             height = m_data.applyHeight, name = m_data.applyName;
  if (!load && !plan && !height && !name) return;
  CUIntArray keys;
  m_pGrid->GetSelectedKeys(keys);
  if (keys.IsEmpty()) {
    AfxMessageBox(CmdText("IDS_CMD_STOR_No_Selected_Stor_Data"));
    return;
  }
  if (name && keys.GetSize() != m_data.storyCount) {
    AfxMessageBox(CmdText("IDS_CMD__ADDD__No_Multi_Story_Count_"));
    return;
  }
  if (height && !CheckHeight()) return;
  CStringArray names;
  if (name && (!CheckStoryInput() || !MakeStoryNames(names) || !CheckNamesInTower(names, &keys, TRUE))) return;
  T_NSBL_D loads;
  loads.Initialize();
  const BOOL haveLoads = load && m_data.slabLoadKey && m_pNsbl && m_pNsbl->Get(m_data.slabLoadKey, loads);
  CArray<T_STOR_D> recs;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
    T_STOR_D rec;
    if (!m_pStor->Get(keys[i], rec)) return;
    const BOOL base = m_pStor->IsBaseStor(keys[i]);  // keeps its height and standard floor
    if (name) {
      rec.name = names[i];
      rec.name = CCmdName::Trim(rec.name);
    }
    if (height && !base) rec.height = m_data.height;
    if (plan && m_data.planKey && !base) rec.planKey = m_data.planKey;
    if (haveLoads) {
      rec.deadLoad = loads.DL;
      rec.liveLoad = loads.LL;
    }
    recs.Add(rec);
  }
  // Written: what the controls hold is the selected stories' now.
  if (CCmdWrite(*this).Modify(m_pStor, keys, recs)) m_input.Shown();
}

void CCmdPlanStoryDlgStor::OnCmdReplaceAllBtn() {
  CArray<T_STOR_D> recs;
  if (!PrepareStories(FALSE, recs) || !m_pStor) return;
  UINT tower = m_data.mdulKey;
  if (!m_cobxMdul.GetSelectedMdul(tower) || !tower) tower = m_data.mdulKey;
  // The stories and, in the main tower, the basement record they void: one step, both or
  // neither.
  CCmdWrite write(*this);
  if (!write.Begin(m_pStor->GetDB())) return;
  // The basement count first: the main tower's stories may then be fewer (the tables hold
  // the count within them).
  T_GRND_D ground;
  ground.Initialize();
  ground.basementCount = 0;
  BOOL ok = tower == 1 && m_pGrnd ? WriteGround(write, ground) : TRUE;
  ok = ok && write.Add(m_pStor, recs, 1, m_data.mdulKey);
  if (!ok || !write.Commit()) return;
  if (tower == 1) {
    m_data.groundLevel = ground.groundLevel;
    m_data.refStorKey = m_pGrnd ? m_pGrnd->GetReferenceStorK() : 0;
  }
  Data2Dlg();
}

void CCmdPlanStoryDlgStor::OnCmdDeleteAllBtn() {
  if (!m_pGrid || !m_pStor) return;
  CString tower;
  const int sel = m_cobxMdul.GetCurSel();
  if (sel >= 0) m_cobxMdul.GetLBText(sel, tower);
  // Every story of the tower but the base story, which no command deletes.
  CUIntArray keys, doomed;
  m_pStor->GetKeyList(keys, m_data.mdulKey);
  for (UINT k : keys)
    if (!m_pStor->IsBaseStor(k)) doomed.Add(k);
  if (m_pGrid->GetRecordCount() <= 0 || doomed.IsEmpty()) {
    AfxMessageBox(CmdText("IDS_CMD_STOR_Not_Exist_Story", tower));
    return;
  }
  if (AfxMessageBox(CmdText("IDS_CMD_STOR_Delete_All", tower), MB_OKCANCEL) != IDOK) return;
  CCmdWrite(*this).Del(m_pStor, doomed);
}

void CCmdPlanStoryDlgStor::OnCmdGroundLevelBtn() {
  if (!Dlg2Data()) return;
  CStoryGLevelDlg dlg(m_data.groundLevel, m_data.refStorKey, nullptr);
  if (dlg.DoModal() != IDOK) return;
  m_data.groundLevel = dlg.GetGroundLevel();
  m_data.refStorKey = dlg.GetRefStorKey();
  ShowGround();  // what else the user typed stays
  if (!m_pGrnd) return;
  T_GRND_D ground;
  ground.Initialize();
  ground.groundLevel = m_data.groundLevel;
  ground.basementCount = m_pGrnd->GetStoryCountByReferenceStoryK(m_data.refStorKey);
  CCmdWrite write(*this);
  if (WriteGround(write, ground)) return;
  // Refused: the page shows the ground level stored.
  ReadGround();
  ShowGround();
}

// The basement record with the released basement stories brought within its count (the
// model control record), one step.
BOOL CCmdPlanStoryDlgStor::WriteGround(CCmdWrite& write, const T_GRND_D& ground) {
  T_MCTL_D mctl;
  if (!m_pGrnd->GetControlWithin(ground.basementCount, mctl)) return write.Add(m_pGrnd, ground);
  return write.AddAll(m_pGrnd, &ground, &mctl);
}

// The story material dialog of the page's tower.
void CCmdPlanStoryDlgStor::OnCmdStoryMatlBtn() {
  CCmdPlanStoryDlgStorMatl dlg(nullptr);
  dlg.SetInitModulekey(m_data.mdulKey);
  dlg.DoModal();
}

void CCmdPlanStoryDlgStor::OnComingSoon() { AfxMessageBox(CmdText("IDS_WG_CMD_Comming_Soon")); }

// ---- tower and standard-floor boxes ----------------------------------------------------------

void CCmdPlanStoryDlgStor::OnSelchangeTowerCombo() {
  TerminateGridEditing();
  const int sel = m_cobxMdul.GetCurSel();
  if (sel < 0 || !m_pMdul) return;
  CString name;
  m_cobxMdul.GetLBText(sel, name);
  const UINT key = m_pMdul->GetKey(name);
  if (!key) return;
  m_nChosenTower = key;
  m_boxParked = BoxText();
  ShowOtherTower(key);  // the standard-floor box emptied by the user's choice, as by the user
}

void CCmdPlanStoryDlgStor::ShowOtherTower(UINT key) {
  m_data.mdulKey = key;
  m_bMainTower = key == 1;
  if (m_pGrid && Following()) m_pGrid->FollowToTower(key);
  else if (m_pGrid) m_pGrid->ShowTower(key);
  ShowStartLevel();
  ShowTowerGroups();
  // The floor chosen for another tower is no choice for this one.
  m_data.planKey = 0;
  m_cobxPlan.SetCurSel(-1);
}

void CCmdPlanStoryDlgStor::ShowTowerAgain() {
  TerminateGridEditing();
  m_bMainTower = m_data.mdulKey == 1;
  if (m_pGrid) m_pGrid->ShowTower(m_data.mdulKey);  // the selected stories that stay, stay
  double level = 0.0;
  if (m_pStor && m_pStor->GetStartLevelofCurMdul(m_data.mdulKey, level)) {
    m_startLevel = level;
    ShowEdit(IDC_PSD_STOR_START_LEVEL);
  }
  ShowTowerGroups();
}

// A typed name that no tower has makes a tower (the refresh then shows it); a tower's
// name shows that tower.
void CCmdPlanStoryDlgStor::OnKillfocusTowerCombo() {
  CString text;
  m_cobxMdul.GetWindowText(text);
  text = CCmdName::Trim(text);
  m_strTypedTower = text;
  m_boxParked = BoxText();
  if (text.IsEmpty() || !m_pMdul) return;
  if (UINT key = m_pMdul->GetKey(text)) {
    if (key != m_data.mdulKey && m_cobxMdul.ChangeSelect(key)) OnSelchangeTowerCombo();
    return;
  }
  T_MDUL_D tower;
  tower.Initialize();
  tower.name = text;
  CCmdWrite(*this).Add(m_pMdul, tower);
}

void CCmdPlanStoryDlgStor::OnSelchangePlanCombo() {
  UINT plan = 0;
  if (m_cobxPlan.GetSelectedPlan(plan) && plan && !CheckPlanKeyListToBeAssignedToMdul(m_data.mdulKey, plan, 1))
    m_cobxPlan.SetCurSel(-1);  // a refused floor leaves the box empty, the user's way
}

void CCmdPlanStoryDlgStor::OnSelchangeSlabLoadCombo() {}

// ---- following the grid and the tables ---------------------------------------------------------

void CCmdPlanStoryDlgStor::OnGridSelChanged(int n, UINT firstKey) {
  // The renumbering writes the name edit: while a transaction is followed, the name shown
  // (typed by the user or not) is the story's to keep or park (ShowStory), not the
  // numbering's.
  const BOOL following = Following();
  CString name;
  const BOOL nameModified = SendDlgItemMessage(IDC_PSD_STOR_NAME, EM_GETMODIFY) != 0;
  GetDlgItemText(IDC_PSD_STOR_NAME, name);
  if (m_pGrid) m_pGrid->GetSelectedKeys(m_toldStories);
  if (!following) {
    m_lostStories.RemoveAll();
    // The user's own selection numbers afresh.
    m_numbers.ForgetWaiting();
    m_numbers.SetRecord(0);
  }
  // A count the user typed stays through a transaction's selection. The numbering a
  // transaction's selection moves waits for the count it was shown for (m_numbers).
  if (!(following && IsEditChanged(IDC_PSD_STOR_COUNT))) {
    m_numbers.ShowRecord((UINT)NumberingKey(n), [this, n] {
      m_data.storyCount = n;
      ShowEdit(IDC_PSD_STOR_COUNT);  // renumbers
    });
  }
  if (following) {
    CmdShowText(*GetDlgItem(IDC_PSD_STOR_NAME), name);
    SendDlgItemMessage(IDC_PSD_STOR_NAME, EM_SETMODIFY, nameModified);
  }
  if (n == 1) ShowStory(firstKey);
  else if (!following) m_input.SetRecord(0);  // the controls make a series now
}

// The story's name, standard floor and height; no slab load (a story holds loads, not a
// named load). What the user changed stays, or waits for the story it was typed for
// (common/CCmdInput.h).
void CCmdPlanStoryDlgStor::ShowStory(UINT key) {
  T_STOR_D rec;
  if (!m_pStor || !m_pStor->Get(key, rec)) return;
  m_input.ShowRecord(key, [this, &rec] {
    SetDlgItemText(IDC_PSD_STOR_NAME, rec.name);
    m_cobxPlan.ChangeSelect(rec.planKey);
    m_data.height = rec.height;
    ShowEdit(IDC_PSD_STOR_HEIGHT);
    m_cobxName.SetCurSel(-1);
  });
}

// The page selected a stand-in for the told selection a transaction deleted; when a later
// one brings that selection back (the redo of what an undo took away) and the grid selects
// it again, it is the selection again, alone, and shown.
void CCmdPlanStoryDlgStor::TakeBackLostSelection(const CUIntArray& lost, const CUIntArray& after) {
  if (!lost.IsEmpty() && !after.IsEmpty()) {
    m_lostStories.Copy(lost);
    return;
  }
  if (m_lostStories.IsEmpty() || after.GetSize() <= m_lostStories.GetSize()) return;
  const std::unordered_set<UINT> afterSet(after.begin(), after.end());
  for (UINT k : m_lostStories)
    if (!afterSet.count(k)) return;
  CUIntArray back;
  back.Copy(m_lostStories);
  m_lostStories.RemoveAll();
  m_pGrid->OnChangedSelectionPublic(back.GetData(), (int)back.GetSize());
  m_pGrid->ShowSelected();
}

void CCmdPlanStoryDlgStor::ShowGround() {
  T_STOR_D ref;
  const BOOL named = m_data.refStorKey && m_pStor && m_pStor->Get(m_data.refStorKey, ref);
  SetDlgItemText(IDC_PSD_STOR_REF_STORY, named ? ref.name : CString("Base"));
  ShowEdit(IDC_PSD_STOR_GROUND);
}

void CCmdPlanStoryDlgStor::ShowStartLevel() {
  double level = 0.0;
  m_startLevel = m_pStor && m_pStor->GetStartLevelofCurMdul(m_data.mdulKey, level) ? level : 0.0;
  ShowEdit(IDC_PSD_STOR_START_LEVEL);
}

// The whole follow is the showing of the transaction: what the page writes meanwhile is the
// program's, what the user gave is put back after.
void CCmdPlanStoryDlgStor::OnDBUpdate(const DB_CDataBase& db) {
  if (!m_hWnd || !m_pGrid) return;
  CCmdInput::Showing story(m_input), numbers(m_numbers);
  Follow(db);
}

void CCmdPlanStoryDlgStor::Follow(const DB_CDataBase& db) {
  m_walk = Walk();
  m_dispatch.Dispatch(db);
  const BOOL tower = m_walk.tower;
  const std::unordered_set<UINT> stories = std::move(m_walk.stories);
  if (!m_walk.levels) return;
  if (tower) {
    // The tower typed last (once), else the tower shown while it stays, else the main
    // tower; the grid shows it afresh. The shown tower keeps the user's choices (the
    // standard floor, the selected stories).
    // The tower the user chose comes back when it does (an undo and a redo of its
    // deletion), with the standard floor chosen for it.
    m_cobxMdul.Refill();
    UINT key = m_pMdul && !m_strTypedTower.IsEmpty() ? m_pMdul->GetKey(m_strTypedTower) : 0;
    m_strTypedTower.Empty();
    if (key) m_nChosenTower = key;
    else if (m_pMdul && m_nChosenTower && m_pMdul->Exist(m_nChosenTower)) key = m_nChosenTower;
    if (!key) key = m_pMdul && m_pMdul->Exist(m_data.mdulKey) ? m_data.mdulKey : 1;
    const BOOL stays = key == m_data.mdulKey;
    if (!stays && m_data.mdulKey == m_nChosenTower && !m_cobxPlan.GetSelectedPlan(m_nChosenPlan)) m_nChosenPlan = 0;
    // A text typed into the box that names no tower (its tower refused, or the box
    // emptied) stays while the tower shown stays; when the page leaves that tower, the
    // text waits for it and comes back with it (an undo and a redo).
    UINT boxKey = 0;
    const BOOL boxTyped = !m_cobxMdul.GetSelectedMdul(boxKey);
    if (boxTyped && !stays) {
      m_boxParked.tower = m_data.mdulKey;
      m_cobxMdul.GetWindowText(m_boxParked.text);
    }
    if (!(stays && boxTyped)) m_cobxMdul.ChangeSelect(key);
    m_data.mdulKey = key;
    if (stays) {
      ShowTowerAgain();
    } else {
      ShowOtherTower(key);  // an edit left open waits with its row, unjudged
      if (key == m_nChosenTower && m_nChosenPlan && CheckPlanKeyListToBeAssignedToMdul(key, m_nChosenPlan, 0) &&
          m_cobxPlan.ChangeSelect(m_nChosenPlan))
        m_data.planKey = m_nChosenPlan;
      if (key == m_boxParked.tower) {
        m_cobxMdul.SetWindowText(m_boxParked.text);
        m_boxParked = BoxText();
      }
    }
  } else {
    // Selected stories the transaction deleted leave the selection; when none is left,
    // the row in the place of the topmost one is selected (and shown), so Edit writes
    // the story the page shows.
    CUIntArray before, after;
    m_pGrid->GetSelectedKeys(before);
    int place = -1;
    for (UINT key : before)
      if (const int row = m_pGrid->FindRowByKey(key); row > 0 && (place < 0 || row < place)) place = row;
    // Only a selection the page was told of (the user's, or one it made so) moves on: one
    // the grid gave back by itself (a story an undo brought back, which the redo takes
    // away again) leaves as it came, and the controls show again the story they showed
    // before, with what the user typed for it.
    const std::unordered_set<UINT> toldSet(m_toldStories.begin(), m_toldStories.end());
    const BOOL told = std::all_of(before.begin(), before.end(), [&toldSet](UINT k) { return toldSet.count(k) != 0; });
    // The grid replays on its own, not as a mirror of the dispatch: only while the tower
    // stays (a tower entry shows it afresh). The row in place of a lost selection is
    // selected within the replay: what the transaction left selected.
    m_pGrid->SelectInPlaceOfLost(told && place > 0 ? (ROWCOL)place : 0);
    m_pGrid->Replay(db);
    m_pGrid->SelectInPlaceOfLost(0);
    m_pGrid->GetSelectedKeys(after);
    if (place > 0 && after.IsEmpty() && !told && m_input.GetWaitingRecord()) ShowStory(m_input.GetWaitingRecord());
    const BOOL lostAll = std::none_of(before.begin(), before.end(), [this](UINT k) { return m_pGrid->FindRowByKey(k) > 0; });
    TakeBackLostSelection(told && place > 0 && lostAll ? before : CUIntArray(), after);
  }
  // What the model gives the page is shown again; what the user typed stays. A story
  // shown alone is shown as it is now.
  ReadGround();
  ShowGround();
  ShowStartLevel();
  CUIntArray selected;
  m_pGrid->GetSelectedKeys(selected);
  if (selected.GetSize() == 1 && stories.count(selected[0])) ShowStory(selected[0]);
}
