/*
 * Implements the page for regular sections, keeping its own section record (m_sect) whose first
 * part carries the shape, fabrication, offset, database and sizes. The constructor starts a
 * regular section of material kind 1 and collects the control IDs of groups that are moved or
 * shown together; NewPage sets the real kind through SetMatlKind before the window exists, so
 * OnInitDialog sees it. OnInitDialog subclasses and fills the controls, lays out the groups and
 * turns a section of another type or material into a new regular one of this kind. Dlg2Data writes
 * the controls back into m_sect, and the OK, Apply and Calc hooks hand the name edit or the record
 * to the base page.
 */
#include "properties/CCMSectItemReg.h"

#include "afx/AfxMessageBox.h"
#include "afx/CGdiObject.h"
#include "afx/CImageList.h"
#include "common/CCmdName.h"
#include "common/CmdText.h"
#include "db/CInitCtrl.h"
#include "db/CSectUtil.h"
#include "db/CUnitCtrl.h"
#include "properties/CCMSectInfo.h"
#include "properties/CCMSectItemRegTables.h"
#include "res/resource.h"

using namespace SectRegPage;

IMPLEMENT_DYNAMIC(CCMSectItemReg, CCMSectItemBase)

BEGIN_MESSAGE_MAP(CCMSectItemReg, CCMSectItemBase)
  ON_CBN_SELCHANGE(IDC_SECT_REG_SHAPE, &CCMSectItemReg::OnShapeChanged)
  ON_CBN_SELCHANGE(IDC_SECT_REG_DBNAME, &CCMSectItemReg::OnDBChanged)
  ON_BN_CLICKED(IDC_SECT_REG_USER, &CCMSectItemReg::OnSourceClicked)
  ON_BN_CLICKED(IDC_SECT_REG_DB, &CCMSectItemReg::OnSourceClicked)
  ON_CBN_SELCHANGE(IDC_SECT_REG_PROFILE, &CCMSectItemReg::OnProfileChosen)
  ON_CBN_SELCHANGE(IDC_SECT_REG_SINGLE_DB, &CCMSectItemReg::OnSingleDBChosen)
  ON_CBN_SELCHANGE(IDC_SECT_REG_SINGLE_SECT, &CCMSectItemReg::OnSingleSectChosen)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_SECT_REG_SIZE1, IDC_SECT_REG_SIZE6, &CCMSectItemReg::OnSizeChanged)
  ON_BN_CLICKED(IDC_SECT_REG_BUILTUP, &CCMSectItemReg::OnBuiltUpClicked)
  ON_EN_SETFOCUS(IDC_SECT_REG_NAME, &CCMSectItemReg::OnNameSetFocus)
  ON_EN_UPDATE(IDC_SECT_REG_NAME, &CCMSectItemReg::OnNameUpdate)
  ON_CBN_SELCHANGE(IDC_SECT_REG_PIECES, &CCMSectItemReg::OnPiecesChanged)
  ON_CBN_SELCHANGE(IDC_SECT_REG_COMBO, &CCMSectItemReg::OnComboTypeChanged)
  ON_CBN_SELCHANGE(IDC_SECT_REG_OFFSET, &CCMSectItemReg::OnOffsetChanged)
  ON_CBN_SELCHANGE(IDC_SECT_REG_PRESET, &CCMSectItemReg::OnPresetChosen)
END_MESSAGE_MAP()

CCMSectItemReg::CCMSectItemReg(CWnd* pParent)
    : CCMSectItemBase(IDD_CMD_SECT_REG, pParent),
      m_bAutoName(0),
      m_nMatlKind(1),
      m_nFirstSizeRow(2),
      m_bFilling(0),
      m_pSectDB(nullptr) {
  // The record is initialized before its type and material are set, so a new page holds a blank
  // regular section of the default kind 1 until SetMatlKind replaces the kind.
  m_sect.Initialize();
  m_sect.iType = SECT_TYPE_REGULAR;
  m_sect.iMatlType = m_nMatlKind;
  // These ID groups are moved or shown as a block later; LayOut copies exactly five entries of
  // m_aLightIDs, so this list must keep its five IDs.
  for (UINT id : {IDC_SECT_REG_SINGLE_LABEL, IDC_SECT_REG_SINGLE_DB_LABEL, IDC_SECT_REG_SINGLE_DB,
                  IDC_SECT_REG_SINGLE_SECT_LABEL, IDC_SECT_REG_SINGLE_SECT})
    m_aSingleIDs.Add(id);
  m_aSourceIDs.Add(IDC_SECT_REG_USER);
  m_aSourceIDs.Add(IDC_SECT_REG_DB);
  m_aCutIDs.Add(IDC_SECT_REG_CUT_FLAME);
  m_aCutIDs.Add(IDC_SECT_REG_CUT_SHEAR);
  for (UINT id : {IDC_SECT_REG_LIGHT_LABEL, IDC_SECT_REG_PIECE_LABEL, IDC_SECT_REG_PIECES,
                  IDC_SECT_REG_COMBO_LABEL, IDC_SECT_REG_COMBO})
    m_aLightIDs.Add(id);
  // Each size row starts in its template order with a size of 0.
  for (int i = 0; i < SIZE_ROWS; ++i) {
    m_aRowOrder[i] = kInitialOrder[i];
    m_aSize[i] = 0.0;
  }
}

CCMSectItemReg::~CCMSectItemReg() = default;

void CCMSectItemReg::SetMatlKind(int nKind) {
  // The record's material kind changes together with the page's, so a page made by NewPage
  // converts nothing in OnInitDialog that already matches its kind.
  m_nMatlKind = nKind;
  m_sect.iMatlType = nKind;
}

CCMSectItemBase* CCMSectItemReg::NewPage(int nKind) {
  CCMSectItemReg* page = new CCMSectItemReg(nullptr);
  page->SetMatlKind(nKind);
  return page;
}

// ---- the page contract ---------------------------------------------------------------

BOOL CCMSectItemReg::SaveData() { return SaveSection(IDC_SECT_REG_NAME); }
// OK saves through the name edit, Apply applies through it, and Calc recomputes the record.
int CCMSectItemReg::OnParentOK() { return SaveData(); }
int CCMSectItemReg::OnParentApply() { return ApplySection(IDC_SECT_REG_NAME); }
void CCMSectItemReg::OnParentCalc() { CalcSection(); }

void CCMSectItemReg::BindFields() {
  // Each of the six size edits is bound to its m_aSize slot, with the title beside it as its
  // label.
  for (int i = 0; i < SIZE_ROWS; ++i) BindSize(kEditIDs[i], m_aSize[i], kTitleIDs[i]);
}

int CCMSectItemReg::Dlg2Data() {
  // An added section's values are a new record's: a value kept outside its range is asked for.
  SetStoredValues(m_bModify);
  // A size the edits refuse stops the read before anything in m_sect has been written.
  if (!ReadEdits()) return 0;
  // Over the record as read: what the page does not show stays as it was.
  m_sect.iType = SECT_TYPE_REGULAR;
  m_sect.iMatlType = m_nMatlKind;
  m_sect.strName = CCmdName::Trim(WindowText(GetDlgItem(IDC_SECT_REG_NAME)));
  // The shape chosen; a shape the list does not offer ("CC", "CL") but the page showed
  // stays as it is.
  const int sel = m_cbShape.GetSafeHwnd() ? m_cbShape.GetCurSel() : -1;
  // The read fails only when nothing is selected and the page also has no shape index of its own.
  if (sel < 0 && ShapeIndex() < 0) {
    AfxMessageBox(CmdText(kNoShape));
    return 0;
  }
  T_SECT_SECTION_D& part = m_sect.Part1;
  T_SECT_SECTBASE_D& base = part.BaseA;
  // The item data of the chosen entry is a regular shape index, turned back into its name; with no
  // selection strShape keeps its old value.
  if (sel >= 0) part.strShape = CSectUtil::GetShapeNameFromIndexReg((int)m_cbShape.GetItemData(sel));
  // A checked built-up box stores 1, otherwise 2.
  base.iFabType = m_chkBuiltUp.GetCheck() ? 1 : 2;
  CButton* shear = (CButton*)GetDlgItem(IDC_SECT_REG_CUT_SHEAR);
  // A missing shear-cut button counts as unchecked, giving 0.
  base.iCutEdge = shear && shear->GetCheck() ? 1 : 0;
  // The combo is zero-based and the record one-based: the default index 4 set in SetUpControls is
  // stored as 5, and no selection (-1) as 0.
  part.iOffset = m_cbOffset.GetCurSel() + 1;
  base.strDBName = ChosenDBName();
  base.strBaseShape.Empty();
  // A profile name is kept only together with a database name; without a database it is emptied.
  base.strSectName = base.strDBName.IsEmpty() ? CString() : WindowText(&m_cbProfile);
  const int n = CSectUtil::GetSizeCountByRegShape(part.strShape, m_nMatlKind);
  // Only the shape's n sizes are copied, at most six, each into the dSize slot SizeSlot gives its
  // row; the other slots keep what they held.
  for (int r = 0; r < n && r < SIZE_ROWS; ++r) base.dSize[SizeSlot(r)] = m_aSize[r];
  // For reinforced-concrete shape "B" the fifth size is always stored as 0, whatever the edits
  // held.
  if (m_nMatlKind == SECT_MATL_RC && part.strShape == "B") base.dSize[4] = 0.0;
  // Since strBaseShape was emptied above, only shape "CC" ends up with a base shape, the
  // light-steel code.
  if (part.strShape == "CC") base.strBaseShape = LightSteelCode();
  return 1;
}

void CCMSectItemReg::NewRecord() {
  // The name survives the reset only on an initialized page; before that the new record keeps the
  // name Initialize gives it.
  const CString name = m_sect.strName;
  m_sect.Initialize();
  m_sect.iType = SECT_TYPE_REGULAR;
  m_sect.iMatlType = m_nMatlKind;
  m_sect.Part1.strShape = m_nMatlKind == SECT_MATL_RC ? "SB" : "H";
  if (m_bInitialized) m_sect.strName = name;
  // A steel record with a document gets the preferred default steel database.
  if (m_nMatlKind == SECT_MATL_STEEL && m_pDoc)
    m_sect.Part1.BaseA.strDBName = m_pDoc->GetInitCtrl()->GetPreference().defSteelDB;
}

// ---- opening -------------------------------------------------------------------------

BOOL CCMSectItemReg::OnInitDialog() {
  CCMSectItemBase::OnInitDialog();
  // The database comes from the document when there is one, otherwise from the default one.
  m_pSectDB = m_pDoc ? m_pDoc->GetSectDB() : CSectDB::GetDefault();
  // The fill counter is up only while the controls are filled and the record adjusted;
  // InitPageCommon runs after it is back down.
  ++m_bFilling;
  SetUpControls();
  // A record of another type or material is reset and keeps only its name; its shape becomes "SB"
  // for concrete, "H" otherwise.
  if (m_sect.iType != SECT_TYPE_REGULAR || m_sect.iMatlType != m_nMatlKind) {
    // A section of another kind becomes a new regular one of this page's kind.
    const CString name = m_sect.strName;
    m_sect.Initialize();
    m_sect.strName = name;
    m_sect.iType = SECT_TYPE_REGULAR;
    m_sect.iMatlType = m_nMatlKind;
    m_sect.Part1.strShape = m_nMatlKind == SECT_MATL_RC ? "SB" : "H";
  }
  // Concrete sections take no database: the name is cleared and the database option disabled.
  if (m_nMatlKind == SECT_MATL_RC) {
    m_sect.Part1.BaseA.strDBName.Empty();
    if (CWnd* db = GetDlgItem(IDC_SECT_REG_DB)) db->EnableWindow(FALSE);
  }
  --m_bFilling;
  InitPageCommon();
  return TRUE;
}

void CCMSectItemReg::SetUpControls() {
  m_cbShape.SubclassDlgItem(IDC_SECT_REG_SHAPE, this);
  m_cbDBName.SubclassDlgItem(IDC_SECT_REG_DBNAME, this);
  m_cbProfile.SubclassDlgItem(IDC_SECT_REG_PROFILE, this);
  m_chkBuiltUp.SubclassDlgItem(IDC_SECT_REG_BUILTUP, this);
  m_cbOffset.SubclassDlgItem(IDC_SECT_REG_OFFSET, this);
  m_cbSingleDB.SubclassDlgItem(IDC_SECT_REG_SINGLE_DB, this);
  m_cbSingleSect.SubclassDlgItem(IDC_SECT_REG_SINGLE_SECT, this);
  m_cbPieces.SubclassDlgItem(IDC_SECT_REG_PIECES, this);
  m_cbComboType.SubclassDlgItem(IDC_SECT_REG_COMBO, this);
  m_cbPreset.SubclassDlgItem(IDC_SECT_REG_PRESET, this);
  m_stPicture.SubclassDlgItem(IDC_SECT_REG_PICTURE, this);
  for (int i = 0; i < SIZE_ROWS; ++i) {
    m_aTitle[i].SubclassDlgItem(kTitleIDs[i], this);
    m_aEdit[i].SubclassDlgItem(kEditIDs[i], this);
    m_aUnit[i].SubclassDlgItem(kUnitIDs[i], this);
  }

  FillShapeList();
  // Both database combos get the same names and start on the first; with an empty list nothing is
  // selected.
  CStringArray dbNames;
  if (m_pSectDB) m_pSectDB->GetDBNameList(dbNames);
  for (INT_PTR i = 0; i < dbNames.GetSize(); ++i) {
    m_cbDBName.AddString(dbNames[i]);
    m_cbSingleDB.AddString(dbNames[i]);
  }
  m_cbDBName.SetCurSel(0);
  m_cbSingleDB.SetCurSel(0);
  m_cbProfile.SetActionWhenKillFocus(2, -1);
  m_cbSingleSect.SetActionWhenKillFocus(2, -1);

  CStringArray offsets;
  CSectUtil::GetOffsetNameList(offsets);
  for (INT_PTR i = 0; i < offsets.GetSize(); ++i) m_cbOffset.AddString(offsets[i]);
  // The offset starts on index 4 and is then hidden with its label, so the user never changes it
  // here.
  m_cbOffset.SetCurSel(4);
  GetDlgItem(IDC_SECT_REG_OFFSET_LABEL)->ShowWindow(SW_HIDE);
  m_cbOffset.ShowWindow(SW_HIDE);

  m_wndView.SubclassCtrl(GetDlgItem(IDC_SECT_REG_VIEW));
  for (int i = 0; i < SIZE_ROWS; ++i) {
    m_aEdit[i].SetUnitType(UNIT_LENGTH);
    m_aUnit[i].SetUnitType(UNIT_LENGTH);
  }
  // The built-up box starts disabled.
  m_chkBuiltUp.EnableWindow(FALSE);
  // LayOut reads the rectangles of the subclassed titles and edits, so it runs after they are
  // subclassed and before the rows are arranged.
  LayOut();
  for (int i = 0; i < SIZE_ROWS; ++i) m_aEdit[i].SetSizeList(kSizeMenu);
  ArrangeRows(kInitialOrder, SIZE_ROWS);
}

void CCMSectItemReg::FillShapeList() {
  FillShapeCombo(m_cbShape, m_nMatlKind == SECT_MATL_RC ? CCMSectInfo::KIND_RC : CCMSectInfo::KIND_STEEL);
}

// Each listed control moves by the distance from the first anchor to the second; with either
// anchor missing nothing moves, and a missing control is skipped.
void CCMSectItemReg::MoveGroup(const UINT* ids, int nCount, UINT nFrom, UINT nTo) {
  CWnd* from = GetDlgItem((int)nFrom);
  CWnd* to = GetDlgItem((int)nTo);
  if (!from || !to) return;
  CRect a, b;
  from->GetWindowRect(&a);
  to->GetWindowRect(&b);
  // For example, with the anchors at tops 40 and 220 and the same left, dx is 0 and dy is 180, so
  // every control moves 180 down.
  const int dx = b.left - a.left, dy = b.top - a.top;
  for (int i = 0; i < nCount; ++i) {
    CWnd* w = GetDlgItem((int)ids[i]);
    if (!w) continue;
    CRect rc;
    w->GetWindowRect(&rc);
    // Window rectangles are in screen coordinates; the move needs them in this page's client
    // coordinates.
    ScreenToClient(&rc);
    rc.OffsetRect(dx, dy);
    w->MoveWindow(&rc, FALSE);
  }
}

void CCMSectItemReg::LayOut() {
  // The light-steel options take the place of the single-section group.
  UINT light[5];
  // The five light-steel IDs are copied into a plain array for MoveGroup.
  for (int i = 0; i < 5; ++i) light[i] = m_aLightIDs[i];
  MoveGroup(light, 5, IDC_SECT_REG_LIGHT_LABEL, IDC_SECT_REG_SINGLE_LABEL);
  ShowGroup(m_aLightIDs, FALSE, TRUE);
  // Concrete moves the sizes frame with all eighteen title, edit and unit controls; steel moves
  // the four cut controls of kCutGroup instead.
  if (m_nMatlKind == SECT_MATL_RC) {
    UINT rows[1 + 3 * SIZE_ROWS];
    rows[0] = IDC_SECT_REG_SIZE_FRAME;
    for (int i = 0; i < SIZE_ROWS; ++i) {
      rows[1 + 3 * i] = kTitleIDs[i];
      rows[2 + 3 * i] = kEditIDs[i];
      rows[3 + 3 * i] = kUnitIDs[i];
    }
    MoveGroup(rows, 1 + 3 * SIZE_ROWS, IDC_SECT_REG_SIZE_FRAME, IDC_SECT_REG_SINGLE_FRAME);
  } else {
    MoveGroup(kCutGroup, 4, IDC_SECT_REG_CUT_FRAME, IDC_SECT_REG_SINGLE_FRAME);
  }
  // The pieces combo always offers 1 to 4.
  for (const char* s : {"1", "2", "3", "4"}) m_cbPieces.AddString(s);
  // The preset list is hidden and disabled for every kind, yet filled with the presets for
  // concrete.
  m_cbPreset.ShowWindow(SW_HIDE);
  m_cbPreset.EnableWindow(FALSE);
  GetDlgItem(IDC_SECT_REG_PRESET_LABEL)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_SECT_REG_PRESET_LABEL)->EnableWindow(FALSE);
  if (m_nMatlKind == SECT_MATL_RC)
    for (const Preset& p : kPresets) m_cbPreset.AddString(p.text);
  // The places of the size rows, top to bottom, as the template has them.
  for (int i = 0; i < SIZE_ROWS; ++i) {
    // Captured after the moves, so on a concrete page these slots are the moved places of the
    // rows.
    m_aTitle[i].GetWindowRect(&m_rcTitleSlot[i]);
    ScreenToClient(&m_rcTitleSlot[i]);
    m_aEdit[i].GetWindowRect(&m_rcEditSlot[i]);
    ScreenToClient(&m_rcEditSlot[i]);
  }
}
