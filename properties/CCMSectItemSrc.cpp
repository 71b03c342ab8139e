/*
 * Edits a section record of type SECT_TYPE_SRC, whose steel part lies in Part1.BaseA and concrete
 * part in Part1.BaseB, with a composite material key. The constructor gathers groups of control
 * ids that later calls show, hide, enable or move. OnInitDialog lays the two-steel group over the
 * single one, subclasses and fills the controls, and replaces a record of another type. It also
 * registers a mirror that follows material table updates, which OnDBUpdate feeds. Dlg2Data reads
 * the edits and writes over the held record only what the page shows, while CheckAndCalc
 * recomputes section data and keeps the stiffness scale factors the user set.
 */
#include "properties/CCMSectItemSrc.h"

#include "common/CCmdName.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassMatl.h"
#include "db/CClassMdul.h"
#include "db/CClassSect.h"
#include "db/CClassStor.h"
#include "db/CInitCtrl.h"
#include "db/CSectUtil.h"
#include "db/CUnitCtrl.h"
#include "properties/CCMSectInfo.h"
#include "properties/CCMSectItemSrcTables.h"
#include "ui/CDlgUtil.h"

using namespace SectSrcPage;

IMPLEMENT_DYNAMIC(CCMSectItemSrc, CCMSectItemBase)

BEGIN_MESSAGE_MAP(CCMSectItemSrc, CCMSectItemBase)
  ON_CBN_SELCHANGE(IDC_SECT_SRC_SHAPE, &CCMSectItemSrc::OnSelChangeShape)
  ON_CBN_SELCHANGE(IDC_SECT_SRC_DBNAME, &CCMSectItemSrc::OnDBChanged)
  ON_BN_CLICKED(IDC_SECT_SRC_USER, &CCMSectItemSrc::OnSourceClicked)
  ON_BN_CLICKED(IDC_SECT_SRC_DB, &CCMSectItemSrc::OnSourceClicked)
  ON_CBN_SELCHANGE(IDC_SECT_SRC_PROFILE, &CCMSectItemSrc::OnSelChangeProfile)
  ON_CBN_SELCHANGE(IDC_SECT_SRC_TWO_PROFILE1, &CCMSectItemSrc::OnSelChangeProfile1)
  ON_CBN_SELCHANGE(IDC_SECT_SRC_TWO_PROFILE2, &CCMSectItemSrc::OnSelChangeProfile2)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_SECT_SRC_CONC_SIZE1, IDC_SECT_SRC_CONC_SIZE2, &CCMSectItemSrc::OnConcSizeChanged)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_SECT_SRC_SIZE1, IDC_SECT_SRC_SIZE6, &CCMSectItemSrc::OnSteelSizeChanged)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_SECT_SRC_TWO_SIZE1, IDC_SECT_SRC_TWO_SIZE8, &CCMSectItemSrc::OnSteelSizeChanged)
  ON_EN_CHANGE(IDC_SECT_SRC_NAME, &CCMSectItemSrc::OnNameChanged)
  ON_EN_SETFOCUS(IDC_SECT_SRC_NAME, &CCMSectItemSrc::OnNameSetFocus)
  ON_EN_UPDATE(IDC_SECT_SRC_NAME, &CCMSectItemSrc::OnUpdateName)
  ON_BN_CLICKED(IDC_SECT_SRC_MATL_BTN, &CCMSectItemSrc::OnDefineSrcMatl)
END_MESSAGE_MAP()

namespace {

// The six stiffness scale factors of a block.
double T_SECT_STIFFNESS::* const kFactors[6] = {&T_SECT_STIFFNESS::fArea, &T_SECT_STIFFNESS::fAsy,
                                                 &T_SECT_STIFFNESS::fAsz,  &T_SECT_STIFFNESS::fIxx,
                                                 &T_SECT_STIFFNESS::fIyy,  &T_SECT_STIFFNESS::fIzz};

// Only the six scale factors are copied, through member pointers; the other fields of the
// stiffness block are untouched.
void CopyFactors(const T_SECT_STIFFNESS& from, T_SECT_STIFFNESS& to) {
  for (auto f : kFactors) to.*f = from.*f;
}

}  // namespace

CCMSectItemSrc::CCMSectItemSrc(CWnd* pParent)
    : CCMSectItemBase(IDD_CMD_SECT_SRC, pParent),
      m_nSteelMode(STEEL_SINGLE),
      m_pSectDB(nullptr),
      m_bNameFollows(0),
      m_bFilling(0) {
  // A new page starts as an SRC record of shape "RBO", with every size zero.
  m_sect.Initialize();
  m_sect.iType = SECT_TYPE_SRC;
  m_sect.iMatlType = SECT_MATL_SRC;
  m_sect.Part1.strShape = "RBO";
  m_aSourceIDs.Add(IDC_SECT_SRC_USER);
  m_aSourceIDs.Add(IDC_SECT_SRC_DB);
  m_aConvIDs.Add(IDC_SECT_SRC_CONV_STEEL);
  m_aConvIDs.Add(IDC_SECT_SRC_CONV_CONC);
  for (UINT id : {IDC_SECT_SRC_STEEL_FRAME, IDC_SECT_SRC_USER, IDC_SECT_SRC_DB, IDC_SECT_SRC_DBNAME})
    m_aSteelIDs.Add(id);
  for (UINT id : {IDC_SECT_SRC_PROFILE_LABEL, IDC_SECT_SRC_PROFILE, IDC_SECT_SRC_BUILTUP}) m_aSingleIDs.Add(id);
  // Each single-steel row adds its title, edit and unit ids, so the group shows and hides whole.
  for (int i = 0; i < STEEL_ROWS; ++i) {
    m_aSingleIDs.Add(kTitleIDs[i]);
    m_aSingleIDs.Add(kEditIDs[i]);
    m_aSingleIDs.Add(kUnitIDs[i]);
  }
  m_aTwoIDs.Add(IDC_SECT_SRC_TWO_LABEL1);
  m_aTwoIDs.Add(IDC_SECT_SRC_TWO_PROFILE1);
  // The first four two-steel rows are listed after the first profile box and the rest after the
  // second.
  for (int i = 0; i < 4; ++i) {
    m_aTwoIDs.Add(kTwoTitleIDs[i]);
    m_aTwoIDs.Add(kTwoEditIDs[i]);
  }
  m_aTwoIDs.Add(IDC_SECT_SRC_TWO_LABEL2);
  m_aTwoIDs.Add(IDC_SECT_SRC_TWO_PROFILE2);
  for (int i = 4; i < TWO_ROWS; ++i) {
    m_aTwoIDs.Add(kTwoTitleIDs[i]);
    m_aTwoIDs.Add(kTwoEditIDs[i]);
  }
  m_aTwoIDs.Add(IDC_SECT_SRC_TWO_UNIT_LABEL);
  m_aTwoIDs.Add(IDC_SECT_SRC_TWO_UNIT);
  for (double& v : m_aConcSize) v = 0.0;
  for (double& v : m_aSize) v = 0.0;
  for (double& v : m_aTwoSize) v = 0.0;
}

CCMSectItemSrc::~CCMSectItemSrc() = default;

void CCMSectItemSrc::BindFields() {
  // Each size edit is bound to its own double and to its title control.
  for (int i = 0; i < CONC_ROWS; ++i) BindSize(kConcEditIDs[i], m_aConcSize[i], kConcTitleIDs[i]);
  for (int i = 0; i < STEEL_ROWS; ++i) BindSize(kEditIDs[i], m_aSize[i], kTitleIDs[i]);
  for (int i = 0; i < TWO_ROWS; ++i) BindSize(kTwoEditIDs[i], m_aTwoSize[i], kTwoTitleIDs[i]);
}

// The kind is ignored: there is one SRC page.
CCMSectItemBase* CCMSectItemSrc::NewPage(int) { return new CCMSectItemSrc(nullptr); }

// ---- the page contract ---------------------------------------------------------------

BOOL CCMSectItemSrc::SaveData() { return SaveSection(IDC_SECT_SRC_NAME); }
int CCMSectItemSrc::OnParentOK() { return SaveData(); }
int CCMSectItemSrc::OnParentApply() { return ApplySection(IDC_SECT_SRC_CONC_SIZE1); }
void CCMSectItemSrc::OnParentCalc() { CalcSection(); }

BOOL CCMSectItemSrc::CheckAndCalc() {
  // Negative or failing sizes stop the calculation before anything is computed.
  if (HasNegativeSize() || !CSectUtil::CheckSectSize(m_sect)) return FALSE;
  // The scale factors are saved and restored around CalcSectData, so whatever it writes there, the
  // user's factors survive.
  T_SECT_STIFFNESS kept = m_sect.Part1.BaseA.Stiff;
  const BOOL ok = CSectUtil::CalcSectData(m_sect);
  CopyFactors(kept, m_sect.Part1.BaseA.Stiff);
  return ok;
}

UINT CCMSectItemSrc::ChooseSrcMatl(T_MATL_D& matl) {
  // Returns 0 when the model lacks the material or storage table. Otherwise matl ends holding the
  // record that isSrc last read.
  const CClassMatl* table = CmdModelTable<CClassMatl>(m_pMDB);
  const CClassStor* stor = CmdModelTable<CClassStor>(m_pMDB);
  if (!table || !stor) return 0;
  // A key counts only when it names an SRC material: one deleted or changed to another
  // type is no composite material.
  auto isSrc = [&](UINT key) { return key && table->Get(key, matl) && matl.type == "SRC"; };
  UINT key = m_sect.Part1.nSrcMatl;
  if (!m_srcMatl.IsLive(key) && m_srcMatl.HasWaiting()) key = 0;  // gone, its number taken or not
  if (isSrc(key)) return key;
  // The second choice is the material CClassStor gives for CClassMdul::MAIN_TOWER, taken only if
  // it is an SRC material.
  key = stor->GetMatlK(stor->GetBaseStorK(CClassMdul::MAIN_TOWER), 20);
  if (isSrc(key)) return key;
  CUIntArray keys;
  table->GetKeyListByType(keys, "SRC");
  // The last resort is the first SRC material in the table, checked again, because the key list
  // alone does not fill matl.
  if (keys.GetSize() == 0 || !isSrc(keys[0])) {
    AfxMessageBox(CmdText(kNoSrcMatl));
    return 0;
  }
  // The user is told which material was chosen for them; the name comes from the lookup of keys[0]
  // just made.
  AfxMessageBox(CmdText(kAutoSrcMatl, (LPCTSTR)matl.name));
  return keys[0];
}

int CCMSectItemSrc::Dlg2Data() {
  // An added section's values are a new record's: a value kept outside its range is asked for.
  SetStoredValues(m_bModify);
  // Nothing in m_sect is written until the edits read and a material is found, so a failed read or
  // a missing material leaves the record as it was.
  if (!ReadEdits()) return 0;
  // Over the record as read: what the page does not show stays as it was.
  T_MATL_D matl;
  const UINT nMatl = ChooseSrcMatl(matl);
  if (!nMatl) return 0;
  T_SECT_SECTION_D& part = m_sect.Part1;
  const T_SECT_STIFFNESS kept = part.Stiff;
  m_sect.iType = SECT_TYPE_SRC;
  m_sect.iMatlType = SECT_MATL_SRC;
  CopyFactors(kept, part.Stiff);
  part.nSrcMatl = nMatl;
  // The name is stored trimmed.
  m_sect.strName = CCmdName::Trim(WindowText(GetDlgItem(IDC_SECT_SRC_NAME)));

  // Before the window exists there is no selection, and the save fails with the no-shape message.
  const int sel = m_cbShape.GetSafeHwnd() ? m_cbShape.GetCurSel() : -1;
  if (sel < 0) {
    AfxMessageBox(CmdText(kNoShape));
    return 0;
  }
  const int nIndex = (int)m_cbShape.GetItemData(sel);
  part.strShape = CSectUtil::GetShapeNameFromIndexSrc(nIndex);
  const int conv = CDlgUtil::CtrlRadioGetCheck(this, m_aConvIDs);
  // The conversion radio is 0-based and stored 1-based; when no radio is checked, 1 is stored.
  part.iSrcConv = conv >= 0 ? conv + 1 : 1;
  if (const CClassMatl* table = CmdModelTable<CClassMatl>(m_pMDB)) table->GetMatlInfo_ofSRCSect(matl, m_sect);
  part.iSrcMatlSet = 1;

  T_SECT_SECTBASE_D& steel = part.BaseA;
  // The built-up box decides iFabType for a single steel; two steels are always built-up (1).
  steel.iFabType = m_chkBuiltUp.GetCheck() ? 1 : 2;
  part.iOffset = m_cbOffset.GetCurSel() + 1;
  steel.strDBName = ChosenDBName();
  steel.strBaseShape = CSectUtil::GetSteelShapeFromSRCShape(part.strShape);
  // Profile names are stored only with a database; typed sizes clear them.
  if (m_nSteelMode == STEEL_TWO) {
    const BOOL bDB = !steel.strDBName.IsEmpty();
    steel.strSectName = bDB ? WindowText(&m_cbProfile1) : CString();
    steel.strSectName2 = bDB ? WindowText(&m_cbProfile2) : CString();
    steel.iFabType = 1;
  } else {
    steel.strSectName = steel.strDBName.IsEmpty() ? CString() : WindowText(&m_cbProfile);
  }
  const SteelRows rows = ShownSteelRows();
  const int n = CSectUtil::GetSizeNumFromShapeIndexSrcSteel(nIndex);
  // At most n sizes are written, n being the shape's steel size count, and no more than the rows
  // shown; SteelSlot maps each row to its slot, and slots beyond keep their values.
  for (int r = 0; r < n && r < rows.count; ++r) steel.dSize[SteelSlot(r)] = rows.sizes[r];
  // A box steel always stores dSize[4] as zero.
  if (IsBoxSteel()) steel.dSize[4] = 0.0;

  T_SECT_SECTBASE_D& concrete = part.BaseB;
  concrete.strBaseShape = CSectUtil::GetConcreteShapeFromSRCShape(part.strShape);
  const int m = CSectUtil::GetSizeNumFromShapeIndexSrcConcr(nIndex);
  // Concrete sizes are limited by both the shape's concrete count and the concrete rows the page
  // has.
  for (int r = 0; r < m && r < CONC_ROWS; ++r) concrete.dSize[r] = m_aConcSize[r];
  return 1;
}

void CCMSectItemSrc::NewRecord() {
  const CString name = m_sect.strName;
  // Everything but the name is reset. The name survives only once the page is initialized, and
  // OnInitDialog restores it itself.
  m_sect.Initialize();
  m_sect.iType = SECT_TYPE_SRC;
  m_sect.iMatlType = SECT_MATL_SRC;
  m_sect.Part1.strShape = "RBO";
  m_sect.Part1.BaseA.strBaseShape = CSectUtil::GetSteelShapeFromSRCShape("RBO");
  m_sect.Part1.BaseB.strBaseShape = CSectUtil::GetConcreteShapeFromSRCShape("RBO");
  // The steel database defaults to the user's preference when a document is attached.
  if (m_pDoc) m_sect.Part1.BaseA.strDBName = m_pDoc->GetInitCtrl()->GetPreference().defSteelDB;
  if (m_bInitialized) m_sect.strName = name;
}

// ---- opening -------------------------------------------------------------------------

BOOL CCMSectItemSrc::OnInitDialog() {
  CCMSectItemBase::OnInitDialog();
  // Control setup runs under the fill guard, so change notifications from filling do not write
  // into the record.
  ++m_bFilling;
  ArrangeSteelGroups();
  InitControls();
  if (m_sect.iType != SECT_TYPE_SRC) {
    // A section of another kind becomes a new SRC section that keeps only its name.
    const CString name = m_sect.strName;
    NewRecord();
    m_sect.strName = name;
  }
  --m_bFilling;
  // The common page setup runs after the guard is lifted.
  InitPageCommon();
  // The first callback hands each material table update to m_srcMatl. The second writes the first
  // key m_srcMatl still holds live into nSrcMatl; when none is live, the key stays.
  m_dispatch.AddMirror(
      {CClassMatl::m_nClassID}, [this](const DB_CDataBase& db, const DB_CUpdateRecord& u) { m_srcMatl.Follow(db, u); },
      [this] {
        const std::vector<UINT> live = m_srcMatl.Live();
        if (!live.empty()) m_sect.Part1.nSrcMatl = live.front();
      });
  return TRUE;
}

void CCMSectItemSrc::OnDBUpdate(const DB_CDataBase& db) {
  // Updates that arrive before the window exists are ignored.
  if (!m_hWnd) return;
  // The material the section holds now (the record's, or the one the user picked since).
  const UINT key = m_sect.Part1.nSrcMatl;
  const auto& held = m_srcMatl.Items();
  // m_srcMatl is reset to follow exactly the record's current key, unless it already does, so a
  // material picked since the last update is followed. A key of 0 follows nothing.
  if (held.size() != 1 || held.front().key != key) {
    m_srcMatl.Clear();
    if (key) m_srcMatl.Add(key, 0);
  }
  m_dispatch.Dispatch(db);
}

void CCMSectItemSrc::ArrangeSteelGroups() {
  // The two-steel group takes the place of the single-steel group in the steel box.
  CWnd* steelBox = GetDlgItem(IDC_SECT_SRC_STEEL_FRAME);
  CWnd* twoBox = GetDlgItem(IDC_SECT_SRC_TWO_FRAME);
  if (steelBox && twoBox) {
    CRect a, b;
    steelBox->GetWindowRect(&a);
    twoBox->GetWindowRect(&b);
    // The two-steel controls shift horizontally by the difference of the two frames' left edges;
    // their frame is then hidden.
    CDlgUtil::CtrlMoveDistX(this, m_aTwoIDs, a.left - b.left);
    twoBox->ShowWindow(SW_HIDE);
  }
  const int mode = m_nSteelMode;
  m_nSteelMode = 0;
  ShowSteelGroup(mode);
}

void CCMSectItemSrc::ShowSteelGroup(int nMode) {
  // STEEL_NONE hides the steel source boxes with both groups.
  CDlgUtil::CtrlShowHide(this, m_aSteelIDs, nMode != STEEL_NONE);
  CDlgUtil::CtrlShowHide(this, m_aSingleIDs, nMode == STEEL_SINGLE);
  CDlgUtil::CtrlShowHide(this, m_aTwoIDs, nMode == STEEL_TWO);
  // The size edits of a hidden group are no fields: disabled, neither read nor listed (the
  // group's own showing enables those it uses).
  for (const UINT id : kEditIDs)
    if (nMode != STEEL_SINGLE)
      if (CWnd* w = GetDlgItem((int)id)) w->EnableWindow(FALSE);
  for (const UINT id : kTwoEditIDs)
    if (nMode != STEEL_TWO)
      if (CWnd* w = GetDlgItem((int)id)) w->EnableWindow(FALSE);
  m_nSteelMode = nMode;
}

void CCMSectItemSrc::InitControls() {
  // Without a document, the default section database is used; m_pSectDB may still be null, and the
  // lists then stay empty.
  m_pSectDB = m_pDoc ? m_pDoc->GetSectDB() : CSectDB::GetDefault();
  m_cbShape.SubclassDlgItem(IDC_SECT_SRC_SHAPE, this);
  m_cbDBName.SubclassDlgItem(IDC_SECT_SRC_DBNAME, this);
  m_cbProfile.SubclassDlgItem(IDC_SECT_SRC_PROFILE, this);
  m_cbProfile1.SubclassDlgItem(IDC_SECT_SRC_TWO_PROFILE1, this);
  m_cbProfile2.SubclassDlgItem(IDC_SECT_SRC_TWO_PROFILE2, this);
  m_chkBuiltUp.SubclassDlgItem(IDC_SECT_SRC_BUILTUP, this);
  m_cbOffset.SubclassDlgItem(IDC_SECT_SRC_OFFSET, this);
  m_stPicture.SubclassDlgItem(IDC_SECT_SRC_PICTURE, this);
  m_editEsEc.SubclassDlgItem(IDC_SECT_SRC_ESEC, this);
  m_editDsDc.SubclassDlgItem(IDC_SECT_SRC_DSDC, this);
  m_editPs.SubclassDlgItem(IDC_SECT_SRC_PS, this);
  m_editPc.SubclassDlgItem(IDC_SECT_SRC_PC, this);
  for (int i = 0; i < CONC_ROWS; ++i) {
    m_aConcTitle[i].SubclassDlgItem(kConcTitleIDs[i], this);
    m_aConcEdit[i].SubclassDlgItem(kConcEditIDs[i], this);
    m_aConcUnit[i].SubclassDlgItem(kConcUnitIDs[i], this);
  }
  for (int i = 0; i < STEEL_ROWS; ++i) {
    m_aTitle[i].SubclassDlgItem(kTitleIDs[i], this);
    m_aEdit[i].SubclassDlgItem(kEditIDs[i], this);
    m_aUnit[i].SubclassDlgItem(kUnitIDs[i], this);
  }
  for (int i = 0; i < TWO_ROWS; ++i) {
    m_aTwoTitle[i].SubclassDlgItem(kTwoTitleIDs[i], this);
    m_aTwoEdit[i].SubclassDlgItem(kTwoEditIDs[i], this);
  }
  m_twoUnit.SubclassDlgItem(IDC_SECT_SRC_TWO_UNIT, this);

  FillShapeCombo(m_cbShape, CCMSectInfo::KIND_SRC);
  CStringArray dbNames;
  if (m_pSectDB) m_pSectDB->GetDBNameList(dbNames);
  for (INT_PTR i = 0; i < dbNames.GetSize(); ++i) m_cbDBName.AddString(dbNames[i]);
  // The first database is selected by default.
  m_cbDBName.SetCurSel(0);
  m_cbProfile.SetActionWhenKillFocus(2, -1);

  CStringArray offsets;
  CSectUtil::GetOffsetNameList(offsets);
  for (INT_PTR i = 0; i < offsets.GetSize(); ++i) m_cbOffset.AddString(offsets[i]);
  // The fifth offset is preselected, although the offset controls are hidden just below.
  m_cbOffset.SetCurSel(4);

  m_wndView.SubclassCtrl(GetDlgItem(IDC_SECT_SRC_VIEW));

  for (int i = 0; i < CONC_ROWS; ++i) {
    m_aConcEdit[i].SetUnitType(UNIT_LENGTH);
    m_aConcUnit[i].SetUnitType(UNIT_LENGTH);
  }
  for (int i = 0; i < STEEL_ROWS; ++i) {
    m_aEdit[i].SetUnitType(UNIT_LENGTH);
    m_aUnit[i].SetUnitType(UNIT_LENGTH);
  }
  for (int i = 0; i < TWO_ROWS; ++i) m_aTwoEdit[i].SetUnitType(UNIT_LENGTH);
  m_twoUnit.SetUnitType(UNIT_LENGTH);

  // The built-up box is shown but never enabled here; Dlg2Data still reads its check.
  m_chkBuiltUp.EnableWindow(FALSE);
  CDlgUtil::CtrlShowHide(this, {IDC_SECT_SRC_OFFSET_LABEL, IDC_SECT_SRC_OFFSET}, FALSE);
  for (UINT id : kMatlGroup)
    if (CWnd* w = GetDlgItem((int)id)) w->ShowWindow(SW_HIDE);
  // The page ends under the composite material button.
  if (CWnd* button = GetDlgItem(IDC_SECT_SRC_MATL_BTN)) {
    CRect rcButton, rcPage;
    button->GetWindowRect(&rcButton);
    GetWindowRect(&rcPage);
    // The page ends two pixels below the button. The rectangle is converted to parent coordinates,
    // because MoveWindow on a child takes them.
    rcPage.bottom = rcButton.bottom + 2;
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rcPage);
    MoveWindow(&rcPage, FALSE);
  }

  for (int i = 0; i < STEEL_ROWS; ++i) {
    m_aEdit[i].SetSizeList(kSizeMenu);
    // Single-steel rows chain in order, and the last one hands Tab to the dialog.
    m_aEdit[i].SetNext(i + 1 < STEEL_ROWS ? &m_aEdit[i + 1] : nullptr);
  }
  // The two-steel rows hand the focus on in a ring, the eighth back to the first.
  for (int i = 0; i < TWO_ROWS; ++i) m_aTwoEdit[i].SetNext(&m_aTwoEdit[(i + 1) % TWO_ROWS]);
  for (int i = 0; i < CONC_ROWS; ++i) m_aConcEdit[i].SetSizeList(kSizeMenu);
  // The first concrete edit leads to the second; the second has no successor.
  m_aConcEdit[0].SetNext(&m_aConcEdit[1]);
}
