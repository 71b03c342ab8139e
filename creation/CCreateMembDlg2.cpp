// The tool's life, its controls and their handlers, and the queries of the requests. The
// layout and method cycling are in CCreateMembDlg2Layout.cpp, snapping and the view's
// modes in CCreateMembDlg2Snap.cpp.
#include "creation/CCreateMembDlg2.h"

#include <cmath>
#include <iterator>
#include "afx/AfxMessageBox.h"
#include "afx/AfxMessageQueue.h"
#include "afx/AfxSystem.h"
#include "afx/CGdiObject.h"
#include "afx/CWinApp.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "creation/CreateMembTables.h"
#include "db/CClassMemb.h"
#include "db/CClassPont.h"
#include "db/CClassStor.h"
#include "db/CClassSect.h"
#include "db/CClassThik.h"
#include "db/CDBDoc.h"
#include "db/DBUnitText.h"
#include "properties/CCMSectItemDlg.h"
#include "properties/CModelPropThikDlg.h"
#include "ui/CDlgUtil.h"
#include "view/I_MainFrameBase.h"
#include "view/I_ModelBase.h"

using namespace CreateMembTables;

// Nonzero while a tool exists: the constructor and OnInitDialog set it, and the destructor and
// PostNcDestroy clear it.
int CCreateMembDlg2::m_bIsAlive = 0;
// The tool last constructed; its destructor clears this only when it still points at that tool.
CCreateMembDlg2* CCreateMembDlg2::m_pMySelf = nullptr;
// Posted by the tool to itself from OnView_NotifyGeneral, so the handler runs after the view's
// notification has returned.
const UINT CCreateMembDlg2::WM_SELECT_END_TRLINE = RegisterWindowMessage("WM_SELECT_END_TRLINE");

IMPLEMENT_DYNAMIC(CCreateMembDlg2, CDBDlgBase)

BEGIN_MESSAGE_MAP(CCreateMembDlg2, CDBDlgBase)
  ON_WM_CLOSE()
  ON_WM_ACTIVATE()
  ON_WM_SYSCOMMAND()
  ON_WM_MOUSELEAVE()
  ON_WM_DESTROY()
  ON_CBN_SELCHANGE(IDC_CM_MEMB_TYPE, &CCreateMembDlg2::OnSelchangeMembTypeCmb)
  ON_BN_CLICKED(IDC_CM_SECT_NEW, &CCreateMembDlg2::OnBnClickedSectNew)
  ON_BN_CLICKED(IDC_CM_THIK_NEW, &CCreateMembDlg2::OnBnClickedThikNew)
  ON_BN_CLICKED(IDC_CM_STAIR_THIK_NEW, &CCreateMembDlg2::OnBnClickedThikNew)
  ON_BN_CLICKED(IDC_CM_MEMB_PROP, &CCreateMembDlg2::OnBnClickedMembBtn)
  ON_BN_CLICKED(IDC_CM_SLAB_AUTO, &CCreateMembDlg2::OnBnClickedSlabAutoGen)
  ON_BN_CLICKED(IDC_CM_METHOD_1PICK, &CCreateMembDlg2::OnBnClickedMethod1Pick)
  ON_BN_CLICKED(IDC_CM_SB_METHOD_1PICK, &CCreateMembDlg2::OnBnClickedMethod1Pick)
  ON_BN_CLICKED(IDC_CM_METHOD_2PONT, &CCreateMembDlg2::OnBnClickedMethod2Pont)
  ON_BN_CLICKED(IDC_CM_SB_METHOD_2PONT, &CCreateMembDlg2::OnBnClickedMethod2Pont)
  ON_BN_CLICKED(IDC_CM_METHOD_AXIS, &CCreateMembDlg2::OnBnClickedMethodAxis)
  ON_BN_CLICKED(IDC_CM_SB_METHOD_AXIS, &CCreateMembDlg2::OnBnClickedMethodAxis)
  ON_BN_CLICKED(IDC_CM_METHOD_WND1, &CCreateMembDlg2::OnBnClickedMethodWnd1)
  ON_BN_CLICKED(IDC_CM_SB_METHOD_WND1, &CCreateMembDlg2::OnBnClickedMethodWnd1)
  ON_BN_CLICKED(IDC_CM_METHOD_WND2, &CCreateMembDlg2::OnBnClickedMethodWnd2)
  ON_BN_CLICKED(IDC_CM_METHOD_CURV, &CCreateMembDlg2::OnBnClickedMethodCurv)
  ON_BN_CLICKED(IDC_CM_SB_METHOD_2MEMB, &CCreateMembDlg2::OnBnClickedMethod2Memb)
  ON_BN_CLICKED(IDC_CM_SB_METHOD_CURV, &CCreateMembDlg2::OnBnClickedSbMethodCurv)
  ON_BN_CLICKED(IDC_CM_CURVE_LINE, &CCreateMembDlg2::OnChangeCurvMethod)
  ON_BN_CLICKED(IDC_CM_CURVE_MEMB, &CCreateMembDlg2::OnChangeCurvMethod)
  ON_BN_CLICKED(IDC_CM_CURVE_ARC_CENTER, &CCreateMembDlg2::OnChangeCurvMethod)
  ON_BN_CLICKED(IDC_CM_CURVE_ARC_3P, &CCreateMembDlg2::OnChangeCurvMethod)
  ON_BN_CLICKED(IDC_CM_TENSION_ONLY, &CCreateMembDlg2::OnTensionOnly)
  ON_BN_CLICKED(IDC_CM_BENDING, &CCreateMembDlg2::OnConsiderBending)
  ON_CBN_SELCHANGE(IDC_CM_SECT, &CCreateMembDlg2::OnSelchangeSectCmb)
  ON_CBN_SELCHANGE(IDC_CM_THIK, &CCreateMembDlg2::OnSelchangeThikCmb)
  ON_CBN_SELCHANGE(IDC_CM_BRACE_TYPE, &CCreateMembDlg2::OnSelchangeBraceTypeCmb)
  ON_BN_CLICKED(IDC_CM_CANTI_LOC_I, &CCreateMembDlg2::OnChangeCSlabLocation)
  ON_BN_CLICKED(IDC_CM_CANTI_LOC_CENTER, &CCreateMembDlg2::OnChangeCSlabLocation)
  ON_BN_CLICKED(IDC_CM_CANTI_LOC_J, &CCreateMembDlg2::OnChangeCSlabLocation)
  ON_BN_CLICKED(IDC_CM_STAIR_SLOPE, &CCreateMembDlg2::OnChangeStairSlabType)
  ON_BN_CLICKED(IDC_CM_STAIR_LANDING, &CCreateMembDlg2::OnChangeStairSlabType)
  ON_CBN_SELCHANGE(IDC_CM_STAIR_THIK, &CCreateMembDlg2::OnSelchangeCmdStairThikCmb)
  ON_EN_CHANGE(IDC_CM_STAIR_WIDTH, &CCreateMembDlg2::OnChangeStairWidthHeightEdt)
  ON_EN_CHANGE(IDC_CM_STAIR_HEIGHT, &CCreateMembDlg2::OnChangeStairWidthHeightEdt)
  ON_BN_CLICKED(IDC_CM_STAIR_EQ_USER, &CCreateMembDlg2::OnCheckTransThikUserChk)
  ON_REGISTERED_MESSAGE(CCreateMembDlg2::WM_SELECT_END_TRLINE, &CCreateMembDlg2::OnSelectEndTrLine)
  ON_REGISTERED_MESSAGE(CEditEnter::WM_EDITENTER_KEYDOWN_RETURN, &CCreateMembDlg2::OnKeyDownReturnAtCoordEdit)
  ON_REGISTERED_MESSAGE(CFoldGroupBox::WM_FOLDGROUPBOX_STATE_CHANGED, &CCreateMembDlg2::OnChangeFoldState)
END_MESSAGE_MAP()

namespace {

// Copies a fixed array of control ids into the CUIntArray that the CDlgUtil radio helpers take.
template <size_t N>
CUIntArray Ids(const UINT (&ids)[N]) {
  CUIntArray a;
  for (UINT id : ids) a.Add(id);
  return a;
}

// printf's %g form of a value: 90 gives "90" and 22.5 gives "22.5".
CString Number(double v) {
  CString s;
  s.Format("%g", v);
  return s;
}

}  // namespace

CCreateMembDlg2::CCreateMembDlg2(CWnd* pParent) : CDBDlgBase(IDD_CMD_CREATE_MEMB, pParent), CCmdNumberFields(this) {
  // kInitialMethods is indexed by each slot of m_methods, so it must have at least as many entries
  // as m_methods.
  for (size_t i = 0; i < m_methods.size(); ++i) m_methods[i] = {kInitialMethods[i].type, kInitialMethods[i].method};
  m_bIsAlive = 1;
  m_pMySelf = this;
}

CCreateMembDlg2::~CCreateMembDlg2() {
  // End runs before the flags are cleared, and the tool owns the brace image list made in
  // FillBraceTypes.
  End();
  m_bIsAlive = 0;
  if (m_pMySelf == this) m_pMySelf = nullptr;
  delete m_pBraceImages;
}

void CCreateMembDlg2::DoDataExchange(CDataExchange* pDX) { CDBDlgBase::DoDataExchange(pDX); }

// ---- Opening ----------------------------------------------------------------------------

BOOL CCreateMembDlg2::OnInitDialog() {
  CDBDlgBase::OnInitDialog();
  SendDlgItemMessage(IDC_CM_MEMB_PROP, BM_SETIMAGE, IMAGE_ICON, (LPARAM)AfxHandleFromResId<HICON>(IDI_CREATE_MEMB_PROP));
  m_bIsAlive = 1;
  // The groups are built before InitCtrl, because InitCtrl shows and hides them by group.
  InitControlGroup();
  InitCtrl();
  Start();
  // The section and thickness combos are bound to their records through m_input only after
  // InitCtrl has attached them. The dispatch holds m_input so those choices follow their records.
  m_input.BindRecord<CClassSect>(IDC_CM_SECT);
  m_input.BindRecord<CClassThik>(IDC_CM_THIK);
  m_input.BindRecord<CClassThik>(IDC_CM_STAIR_THIK);
  m_dispatch.Hold(&m_input);
  return TRUE;
}

void CCreateMembDlg2::InitControlGroup() {
  // kGroups[g] fills m_groups[g], so the order of this table must match the G_ indexes. G_COUNT
  // entries are required.
  static const std::initializer_list<UINT> kGroups[G_COUNT] = {
      {IDC_CM_SECT_LABEL, IDC_CM_SECT, IDC_CM_SECT_NEW},
      {IDC_CM_BETA_LABEL, IDC_CM_BETA, IDC_CM_BETA_UNIT, IDC_CM_BETA_AUTO},
      {IDC_CM_METHOD_BOX, IDC_CM_METHOD_1PICK, IDC_CM_METHOD_2PONT, IDC_CM_METHOD_AXIS, IDC_CM_METHOD_WND1,
       IDC_CM_METHOD_WND2, IDC_CM_METHOD_CURV},
      {IDC_CM_SB_METHOD_BOX, IDC_CM_SB_METHOD_1PICK, IDC_CM_SB_METHOD_2PONT, IDC_CM_SB_METHOD_2MEMB,
       IDC_CM_SB_METHOD_WND1, IDC_CM_SB_METHOD_AXIS, IDC_CM_SB_METHOD_CURV},
      {IDC_CM_BEAM_COUNT_LABEL, IDC_CM_BEAM_COUNT, IDC_CM_BEAM_COUNT_SPIN},
      {IDC_CM_THIK_LABEL, IDC_CM_THIK, IDC_CM_THIK_NEW},
      {IDC_CM_COORD_LABEL, IDC_CM_COORD, IDC_CM_COORD_UNIT},
      {IDC_CM_RELEASE_LABEL, IDC_CM_RELEASE},
      {IDC_CM_SLAB_AUTO},
      {IDC_CM_BRACE_LABEL, IDC_CM_BRACE_TYPE, IDC_CM_TENSION_ONLY, IDC_CM_BENDING, IDC_CM_CROSS_SPLIT,
       IDC_CM_STORY_OVER},
      {IDC_CM_E1_LABEL, IDC_CM_E1, IDC_CM_E1_UNIT, IDC_CM_E2_LABEL, IDC_CM_E2, IDC_CM_E2_UNIT},
      {IDC_CM_CURVE_BOX, IDC_CM_CURVE_LINE, IDC_CM_CURVE_MEMB, IDC_CM_CURVE_ARC_CENTER, IDC_CM_CURVE_ARC_3P},
      {IDC_CM_CANTI, IDC_CM_CANTI_LEN_LABEL, IDC_CM_CANTI_LEN, IDC_CM_CANTI_LEN_UNIT, IDC_CM_CANTI_WIDTH_LABEL,
       IDC_CM_CANTI_WIDTH, IDC_CM_CANTI_WIDTH_UNIT, IDC_CM_CANTI_OFFSET_LABEL, IDC_CM_CANTI_OFFSET,
       IDC_CM_CANTI_OFFSET_UNIT, IDC_CM_CANTI_LOC_I, IDC_CM_CANTI_LOC_CENTER, IDC_CM_CANTI_LOC_J,
       IDC_CM_CANTI_DIR_LABEL, IDC_CM_CANTI_DIR_PLUS, IDC_CM_CANTI_DIR_MINUS, IDC_CM_CANTI_DIR_AUTO},
      {IDC_CM_SLAB_KIND_LABEL, IDC_CM_SLAB_KIND_SLAB, IDC_CM_SLAB_KIND_ROOF},
      {IDC_CM_STAIR_KIND_LABEL, IDC_CM_STAIR_SLOPE, IDC_CM_STAIR_LANDING, IDC_CM_STAIR_STEP_LABEL,
       IDC_CM_STAIR_THIK_LABEL, IDC_CM_STAIR_THIK, IDC_CM_STAIR_THIK_NEW, IDC_CM_STAIR_WIDTH_LABEL,
       IDC_CM_STAIR_WIDTH, IDC_CM_STAIR_HEIGHT_LABEL, IDC_CM_STAIR_HEIGHT, IDC_CM_STAIR_EQ_LABEL, IDC_CM_STAIR_EQ,
       IDC_CM_STAIR_EQ_UNIT, IDC_CM_STAIR_EQ_USER},
  };
  for (int g = 0; g < G_COUNT; ++g) {
    m_groups[(size_t)g] = T_DLG_CTRLS_GROUP();
    m_groups[(size_t)g].AddCtrls(kGroups[g]);
    // Each group is emptied, filled, and its area recalculated against the dialog before any group
    // is shown or hidden.
    m_groups[(size_t)g].ReCalcArea(this);
  }
}

void CCreateMembDlg2::InitCtrl() {
  InitUnitControls();
  // The fields are bound before the values below are shown, because ShowEdit writes the bound
  // value into its edit.
  BindNumberFields();
  // Brace distances of 0.5 m, one secondary beam, the pointer at the origin.
  m_e1 = m_e2 = 0.5;
  ShowEdit(IDC_CM_E1);
  ShowEdit(IDC_CM_E2);
  ShowEdit(IDC_CM_BEAM_COUNT);
  // The spin's range is the same 1 to kMaxBeamCount that the count's rule accepts.
  m_spinCount.SetRange32(1, kMaxBeamCount);
  m_spinCount.SetPos32(1);
  const double origin[3] = {0, 0, 0};
  m_coordText.Put(m_edCoord, origin);

  // Without a member table, the combos stay empty, no start choice is made, m_bControlsReady stays
  // FALSE and the groups keep the template's visibility.
  if (!CmdModelTable<CClassMemb>()) return;
  FillCombos();
  FillBraceTypes();
  SetStartChoices();

  // Only the method group is shown here. OnSelchangeMembTypeCmb then sets the beta angle and the
  // layout for the starting type.
  for (int g = 0; g < G_COUNT; ++g) m_groups[(size_t)g].Show(this, g == G_METHOD);
  InitMoveDlgPos();
  OnSelchangeMembTypeCmb();
  SetPerspectiveViewMode(FALSE);
}

void CCreateMembDlg2::InitUnitControls() {
  m_cbMembType.SubclassDlgItem(IDC_CM_MEMB_TYPE, this);
  m_cbBeta.SubclassDlgItem(IDC_CM_BETA, this);
  m_cbRelease.SubclassDlgItem(IDC_CM_RELEASE, this);
  m_cbBraceType.SubclassDlgItem(IDC_CM_BRACE_TYPE, this);
  m_edCoord.SubclassDlgItem(IDC_CM_COORD, this);
  m_spinCount.SubclassDlgItem(IDC_CM_BEAM_COUNT_SPIN, this);
  struct UnitCtrl {
    CTextUnit* wnd;
    UINT id;
    int kind;
  };
  // Each unit label is attached and given its unit kind as listed, with kind 4 for beta and kind 1
  // for the rest.
  const UnitCtrl labels[] = {{&m_tuBeta, IDC_CM_BETA_UNIT, 4},          {&m_tuCoord, IDC_CM_COORD_UNIT, 1},
                             {&m_tuE1, IDC_CM_E1_UNIT, 1},              {&m_tuE2, IDC_CM_E2_UNIT, 1},
                             {&m_tuCantiLen, IDC_CM_CANTI_LEN_UNIT, 1}, {&m_tuCantiWidth, IDC_CM_CANTI_WIDTH_UNIT, 1},
                             {&m_tuCantiOffset, IDC_CM_CANTI_OFFSET_UNIT, 1}, {&m_tuStairEq, IDC_CM_STAIR_EQ_UNIT, 1}};
  for (const UnitCtrl& u : labels) {
    u.wnd->SubclassDlgItem(u.id, this);
    u.wnd->SetUnitType(u.kind);
  }
  m_edStairEq.SubclassDlgItem(IDC_CM_STAIR_EQ, this);
  m_edE1.SubclassDlgItem(IDC_CM_E1, this);
  m_edE2.SubclassDlgItem(IDC_CM_E2, this);
}

void CCreateMembDlg2::BindNumberFields() {
  // The number fields, read when the tool acts on them and when Return is pressed in the
  // tool (no commit button). They go to new members: a value left alone is judged as one
  // typed (a cantilever's length of 0 is asked for).
  SetCommitId(0);
  SetStoredValues(FALSE);
  // The secondary-beam count is checked at every press of a secondary beam, whatever the
  // method (its edit disabled but for method 3): a whole number within its spin's 1 to
  // 100, else the tool's "invalid input".
  const CCmdFieldSays count{.messages = {.any = kInvalidInput}, .policy = {.readDisabled = true}};
  BindEdit(IDC_CM_BEAM_COUNT, m_nBeamCount, CCmdNumberRule::Whole(DB_CRange::Closed(1, kMaxBeamCount)).Says(count),
           CCmdFieldLabel::Beside());
  // The stair and brace fields take the rule of the named field of the member parameter record.
  BindEdit(IDC_CM_STAIR_WIDTH, m_stairW, CCmdNumberRule::Of<T_MODELER2_PARAM_MEMB>("stairW"), CCmdFieldLabel::Beside());
  BindEdit(IDC_CM_STAIR_HEIGHT, m_stairH, CCmdNumberRule::Of<T_MODELER2_PARAM_MEMB>("stairH"), CCmdFieldLabel::Beside());
  BindEdit(IDC_CM_STAIR_EQ, m_stairT, CCmdNumberRule::Of<T_MODELER2_PARAM_MEMB>("stairT"), CCmdFieldLabel::Beside());
  BindEdit(IDC_CM_E1, m_e1, CCmdNumberRule::Of<T_MODELER2_PARAM_MEMB>("e1"), CCmdFieldLabel::Beside());
  BindEdit(IDC_CM_E2, m_e2, CCmdNumberRule::Of<T_MODELER2_PARAM_MEMB>("e2"), CCmdFieldLabel::Beside());
  // A beta text that is no number counts as 0, without a word (GetBetaAngle); a number
  // beyond a full turn is told when a request would take it (CheckBetaAngle).
  BindEdit(IDC_CM_BETA, m_beta, BetaRule(), IDC_CM_BETA_LABEL);
  // A cantilever length or width that is no number or below the zero tolerance: the tool's
  // "invalid input"; one beyond the model's extent the layer's message.
  const CCmdFieldSays cantiSize{.messages = {.notNumber = kInvalidInput, .below = kInvalidInput}};
  BindEdit(IDC_CM_CANTI_LEN, m_cantiLen, CCmdNumberRule::Of<T_PARAM_CANTI_SLAB>("length").Says(cantiSize),
           IDC_CM_CANTI_LEN_LABEL);
  BindEdit(IDC_CM_CANTI_WIDTH, m_cantiWidth, CCmdNumberRule::Of<T_PARAM_CANTI_SLAB>("width").Says(cantiSize),
           IDC_CM_CANTI_WIDTH_LABEL);
  BindEdit(IDC_CM_CANTI_OFFSET, m_cantiOffset, CCmdNumberRule::Of<T_PARAM_CANTI_SLAB>("offset"),
           IDC_CM_CANTI_OFFSET_LABEL);
}

void CCreateMembDlg2::FillCombos() {
  // The database's combos fill themselves as they are attached.
  m_cbSect.SubclassDlgItem(IDC_CM_SECT, this);
  m_cbThik.SubclassDlgItem(IDC_CM_THIK, this);
  m_cbStairThik.SubclassDlgItem(IDC_CM_STAIR_THIK, this);
  // A thickness changed elsewhere: the equivalent thickness computed from it follows (the
  // user's own stays).
  m_cbStairThik.SetOnFollowed([this] {
    if (IsDlgButtonChecked(IDC_CM_STAIR_EQ_USER) != BST_CHECKED) ComputeStairThickness();
  });
  // The item data of each entry is the value that GetMembType, the beta list and the release list
  // read back: the type, the angle and the release code.
  for (int type : kMembTypes) CDlgUtil::CobxAddItem(&m_cbMembType, CClassMemb::GetMembTypeName(type), (DWORD_PTR)type);
  for (int beta : kBetas) CDlgUtil::CobxAddItem(&m_cbBeta, Number(beta), (DWORD_PTR)beta);
  for (const Release& r : kReleases)
    CDlgUtil::CobxAddItem(&m_cbRelease, CmdText(r.key), (DWORD_PTR)r.data);
}

void CCreateMembDlg2::FillBraceTypes() {
  // Each brace type with its picture; the item data is its index.
  m_pBraceImages = new CImageList;
  // Images are 16 by 16 with a mask. In each bitmap, white is taken as transparent.
  m_pBraceImages->Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1);
  for (const BraceType& b : kBraceTypes) {
    CBitmap bmp;
    bmp.LoadBitmap(b.bitmap);
    m_pBraceImages->Add(&bmp, RGB(255, 255, 255));
  }
  m_cbBraceType.SetImageList(m_pBraceImages);
  // Image index, item index and lParam are all i, so picture i and text i both belong to
  // kBraceTypes[i].
  for (int i = 0; i < (int)std::size(kBraceTypes); ++i) {
    CString text = CmdText(kBraceTypes[i].key);
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = i;
    // The text stays alive until the iteration ends, which is after InsertItem has read it.
    item.pszText = const_cast<LPTSTR>((LPCTSTR)text);
    item.iImage = item.iSelectedImage = i;
    item.lParam = i;
    m_cbBraceType.InsertItem(&item);
  }
}

void CCreateMembDlg2::SetStartChoices() {
  // A column with beta 0, both ends fixed, a free brace and the automatic beta angle.
  CDlgUtil::CobxSetCurSelItemData(&m_cbMembType, kInitialType);
  m_beta = 0.0;
  ShowEdit(IDC_CM_BETA);
  CDlgUtil::CobxSetCurSelItemData(&m_cbRelease, kInitialRelease);
  m_cbBraceType.SetCurSel(0);
  CheckDlgButton(IDC_CM_BETA_AUTO, BST_CHECKED);
  // Set once the type, beta, release, brace and auto-beta choices exist, before the fold group and
  // radio setup below.
  m_bControlsReady = TRUE;

  // The cantilever fold group starts unchecked, at the middle, its direction automatic.
  m_fgCanti.Initialize(this, IDD_CMD_CREATE_MEMB, IDC_CM_CANTI, 1, 1);
  m_fgCanti.SetCheck(BST_UNCHECKED);
  CDlgUtil::CtrlRadioSetCheck(this, Ids(kCantiLocations), kCantiCentre);
  // Applies the centre rule at once: the offset edit is disabled and its value shown as 0.
  OnChangeCSlabLocation();
  CDlgUtil::CtrlRadioSetCheck(this, Ids(kCantiDirections), kCantiDirAuto);
  CDlgUtil::CtrlRadioSetCheck(this, Ids(kSlabKinds), 0);
  CDlgUtil::CtrlRadioSetCheck(this, Ids(kStairKinds), kStairSlope);
  // Steps of 270 by 150 mm.
  m_stairW = 0.27;
  m_stairH = 0.15;
  ShowEdit(IDC_CM_STAIR_WIDTH);
  ShowEdit(IDC_CM_STAIR_HEIGHT);
  // This fills the equivalent thickness only when a slope is chosen and the thickness combo has a
  // thickness the model can give.
  ComputeStairThickness();
}

void CCreateMembDlg2::InitMoveDlgPos() {
  // Places the tool at the workspace bar's top left, keeping its own size, when the bar exists. In
  // either case it is then kept within the screen.
  I_MainFrameBase* frame = I_MainFrameBase::GetMySelf();
  CWnd* bar = frame ? frame->GetWorkSpaceBar() : nullptr;
  if (bar && bar->m_hWnd) {
    CRect b, r;
    bar->GetWindowRect(&b);
    GetWindowRect(&r);
    MoveWindow(b.left, b.top, r.Width(), r.Height(), FALSE);
  }
  MoveDlgWithinScreen();
}

// ---- Activation and the end -------------------------------------------------------------

void CCreateMembDlg2::SetCursorTo(HCURSOR h) {
  // Setting the class cursor keeps the cursor while the pointer moves over the tool, and
  // ::SetCursor shows it at once.
  if (m_hWnd) SetClassLongPtr(m_hWnd, GCLP_HCURSOR, (LONG_PTR)h);
  ::SetCursor(h);
}

void CCreateMembDlg2::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDBDlgBase::OnActivate(nState, pWndOther, bMinimized);
  // Each activation restarts the tool's input (End, then Start) and turns selection mode off. A
  // deactivation gives back the arrow.
  if (nState != WA_INACTIVE) {
    End();
    Start();
    SetSelectModeOff();
  } else {
    SetCursorTo(AfxHandleFromResId<HCURSOR>(AfxResIdFromHandle(IDC_ARROW)));
  }
}

void CCreateMembDlg2::OnOK() {
  // Return in the tool creates nothing and keeps it open; the coordinate edit has told
  // the window already. The number fields in view are read (a refused one is told).
  if (!CheckBetaAngle()) return;
  // The fields are read in this order, skipping hidden ones; the first refusal stops the rest. The
  // beta combo was already judged by CheckBetaAngle.
  for (int id : {IDC_CM_BETA, IDC_CM_BEAM_COUNT, IDC_CM_STAIR_WIDTH, IDC_CM_STAIR_HEIGHT, IDC_CM_STAIR_EQ, IDC_CM_E1, IDC_CM_E2,
                 IDC_CM_CANTI_LEN, IDC_CM_CANTI_WIDTH, IDC_CM_CANTI_OFFSET}) {
    CWnd* w = GetDlgItem(id);
    if (w && w->IsWindowVisible() && !ReadEdit(id)) return;
  }
}

void CCreateMembDlg2::OnCancel() {
  // The tool is modeless, so cancelling destroys the window instead of ending a modal loop; the
  // arrow cursor is restored first.
  SetCursorTo(AfxHandleFromResId<HCURSOR>(AfxResIdFromHandle(IDC_ARROW)));
  DestroyWindow();
}

void CCreateMembDlg2::OnClose() { OnCancel(); }

void CCreateMembDlg2::OnSysCommand(UINT nID, LPARAM lParam) {
  // The low four bits of a system command id are masked off before comparing with SC_CLOSE. Every
  // way of closing the tool ends in OnCancel.
  if ((nID & 0xFFF0) == SC_CLOSE)
    OnCancel();
  else
    CDBDlgBase::OnSysCommand(nID, lParam);
}

void CCreateMembDlg2::OnMouseLeave() {
  // Acts once per hover: the flag is cleared before a kill-focus is posted to the tool itself.
  if (IsHover()) {
    SetHover(FALSE);
    PostMessage(WM_KILLFOCUS);
  }
}

void CCreateMembDlg2::OnDestroy() {
  // Rubber banding is stopped and the view's creation mode reset while the window still exists,
  // before the base destroys it.
  StopRubberBanding();
  I_ModelBase::m_nCreateMembMode = 0;
  CDBDlgBase::OnDestroy();
}

void CCreateMembDlg2::PostNcDestroy() {
  ResetWidgetToolTips();
  CDBDlgBase::PostNcDestroy();  // deletes the tool
  // m_bIsAlive is static, so it can still be written after the base has deleted the object.
  m_bIsAlive = 0;
}

// ---- Member type, property editors, options ---------------------------------------------

void CCreateMembDlg2::OnSelchangeMembTypeCmb() {
  // A type change replaces any typed beta angle: 90 for a column type and 0 for any other, before
  // the layout follows the new type.
  m_beta = CClassMemb::IsColumn(GetMembType()) ? 90.0 : 0.0;
  ShowEdit(IDC_CM_BETA);
  OnChangeMembTypeMethod();
}

void CCreateMembDlg2::OnBnClickedSectNew() {
  // Opens the section editor modally with no parent; the tool waits until it closes.
  CCMSectItemDlg dlg(nullptr);
  dlg.SetInitPos(1, 0, 0);
  dlg.DoModal();
}

void CCreateMembDlg2::OnBnClickedThikNew() {
  CModelPropThikDlg dlg(nullptr);
  dlg.SetInitPos(1, 0, 0);
  dlg.DoModal();
}

void CCreateMembDlg2::OnBnClickedMembBtn() {
  // The property command of the type comes from kPropCommands, where the last matching entry wins,
  // or kPropCommandOther when none matches. It is posted, so it runs after this handler.
  const int type = GetMembType();
  UINT id = kPropCommandOther;
  for (const TypeId& c : kPropCommands)
    if (c.type == type) id = c.id;
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, id, 0);
}

BOOL CCreateMembDlg2::ChangeMouseCursor() {
  const int type = GetMembType();
  // TRUE means the cursor is left as it is (type Area305, or a wall outside one pick and two
  // points) or set from kCursors. FALSE means the type has no cursor entry there.
  if (type == MembType::Area305) return TRUE;
  if (type == MembType::Wall) {
    // A wall keeps its cursor but for one pick and the start of two points.
    const int method = GetCurMethod();
    if (!(method == METHOD_1PICK || method == METHOD_2PONT)) return TRUE;
  }
  for (const TypeId& c : kCursors)
    if (c.type == type) {
      SetCursorTo(AfxHandleFromResId<HCURSOR>((int)c.id));
      return TRUE;
    }
  return FALSE;
}

void CCreateMembDlg2::OnTensionOnly() {
  // Tension-only and bending are exclusive: checking one clears the other, and unchecking leaves
  // the other as it was.
  if (IsDlgButtonChecked(IDC_CM_TENSION_ONLY) == BST_CHECKED) CheckDlgButton(IDC_CM_BENDING, BST_UNCHECKED);
}

void CCreateMembDlg2::OnConsiderBending() {
  if (IsDlgButtonChecked(IDC_CM_BENDING) == BST_CHECKED) CheckDlgButton(IDC_CM_TENSION_ONLY, BST_UNCHECKED);
}

void CCreateMembDlg2::OnSelchangeSectCmb() {
  // The tooltip is rebuilt with the work as its first line and the chosen section's text next.
  ResetWidgetToolTips();
  AddWidgetToolTipFirst(GetCurTypeOfWork());
  CString text;
  m_cbSect.GetWindowText(text);
  AddWidgetToolTipNext(CString("Sect : ") + text);
}

void CCreateMembDlg2::OnSelchangeThikCmb() {
  ResetWidgetToolTips();
  AddWidgetToolTipFirst(GetCurTypeOfWork());
  CString text;
  m_cbThik.GetWindowText(text);
  AddWidgetToolTipNext(CString("Thickness : ") + text);
}

void CCreateMembDlg2::OnChangeCSlabLocation() {
  const BOOL centre = CDlgUtil::CtrlRadioGetCheck(this, Ids(kCantiLocations)) == kCantiCentre;
  CDlgUtil::CtrlEnableDisable(this, {IDC_CM_CANTI_OFFSET, IDC_CM_CANTI_OFFSET_UNIT}, !centre);
  if (centre) {
    m_cantiOffset = 0.0;
    ShowEdit(IDC_CM_CANTI_OFFSET);
  }
}

void CCreateMembDlg2::OnChangeStairSlabType() { OnChangeMembTypeMethod(); }

void CCreateMembDlg2::OnSelchangeCmdStairThikCmb() { ComputeStairThickness(); }

void CCreateMembDlg2::OnChangeStairWidthHeightEdt() {
  // A unit switch shows the same steps again: the thickness, computed or the user's, stays.
  if (!IsFollowingUnits()) ComputeStairThickness();
}

void CCreateMembDlg2::ComputeStairThickness() {
  // Only a slope uses an equivalent thickness. With no selected thickness, no table, or a
  // thickness the table cannot give, the shown value stays.
  if (CDlgUtil::CtrlRadioGetCheck(this, Ids(kStairKinds)) != kStairSlope) return;
  const UINT key = m_cbStairThik.GetSelectedThik();
  auto* thik = CmdModelTable<CClassThik>();
  double t = 0.0;
  if (!key || !thik || !thik->GetThikForThikName(key, t)) return;
  // With the user's own value chosen, the edit is refilled with the selected thickness itself and
  // no step is considered.
  if (IsDlgButtonChecked(IDC_CM_STAIR_EQ_USER) == BST_CHECKED) {
    m_stairT = t;
    ShowEdit(IDC_CM_STAIR_EQ);
    return;
  }
  // The steps as typed so far (a text that is no step counts as none).
  double w = 0.0, h = 0.0;
  if (!PeekEdit(IDC_CM_STAIR_WIDTH, w)) w = 0.0;
  if (!PeekEdit(IDC_CM_STAIR_HEIGHT, h)) h = 0.0;
  // With neither step typed, the shown thickness stays instead of being computed from no steps.
  if (w + h == 0.0) return;
  m_stairT = CClassStik::GetEquivalentThickness(*thik, key, w, h);
  ShowEdit(IDC_CM_STAIR_EQ);
}

void CCreateMembDlg2::OnCheckTransThikUserChk() {
  // The user's own thickness disables the step edits and makes the thickness edit writable.
  // Returning to the computed value recomputes it at once.
  const BOOL user = IsDlgButtonChecked(IDC_CM_STAIR_EQ_USER) == BST_CHECKED;
  CDlgUtil::CtrlEnableDisable(
      this, {IDC_CM_STAIR_WIDTH_LABEL, IDC_CM_STAIR_WIDTH, IDC_CM_STAIR_HEIGHT_LABEL, IDC_CM_STAIR_HEIGHT}, !user);
  m_edStairEq.SetReadOnly(!user);
  if (!user) ComputeStairThickness();
}

LRESULT CCreateMembDlg2::OnChangeFoldState(WPARAM, LPARAM) {
  // Folding changes the visible controls, so the snap mode and the layout are recalculated for the
  // current method and type.
  UpdateSnapMode(GetCurMethod());
  ReCalcLayout(GetMembType());
  return 0;
}

// ---- Queries ----------------------------------------------------------------------------

int CCreateMembDlg2::GetMembType() const {
  // 0 when the type combo is not attached or nothing is selected; otherwise the kMembTypes value
  // stored as the item data.
  if (!m_cbMembType.m_hWnd) return 0;
  const int sel = m_cbMembType.GetCurSel();
  return sel < 0 ? 0 : (int)m_cbMembType.GetItemData(sel);
}

CString CCreateMembDlg2::GetCurTypeOfWork() const {
  CString text;
  if (m_cbMembType.m_hWnd) m_cbMembType.GetWindowText(text);
  // The type's text after "Create Member : ", used as the first tooltip line; only the prefix when
  // the combo is not attached.
  return CString("Create Member : ") + text;
}

// Both keys are 0 until FillCombos attaches their combos.
UINT CCreateMembDlg2::GetSectKey() const { return m_cbSect.m_hWnd ? m_cbSect.GetSelectedSect() : 0; }

UINT CCreateMembDlg2::GetThikKey() const { return m_cbThik.m_hWnd ? m_cbThik.GetSelectedThik() : 0; }

double CCreateMembDlg2::GetBetaAngle() const {
  // A hidden beta counts as 0. PeekEdit reads the text without storing it, and a text that is not
  // a number also gives 0.
  if (!m_cbBeta.m_hWnd || !m_cbBeta.IsWindowVisible()) return 0.0;
  double d = 0.0;
  return PeekEdit(IDC_CM_BETA, d) ? d : 0.0;
}

CCmdNumberRule CCreateMembDlg2::BetaRule() {
  return CCmdNumberRule::Of<T_MODELER2_PARAM_MEMB>("beta").Says({.policy = {.passesOverNoNumber = true}});
}

// Empty when the text is accepted; otherwise the rule's message, with the label resolved against
// the beta combo.
CString CCreateMembDlg2::BetaRefusal(const CString& text) const {
  auto* self = const_cast<CCreateMembDlg2*>(this);
  return BetaRule().RefusalOf(text, CCmdFieldLabel(IDC_CM_BETA_LABEL).Resolve(self, &self->m_cbBeta));
}

BOOL CCreateMembDlg2::CheckBetaAngle() const {
  // Accepts without reading when the combo is missing, hidden, or its text untouched since it was
  // last shown.
  if (!m_cbBeta.m_hWnd || !m_cbBeta.IsWindowVisible() || !IsEditChanged(IDC_CM_BETA)) return TRUE;
  CString text;
  m_cbBeta.GetWindowText(text);
  const CString refusal = BetaRefusal(text);
  if (refusal.IsEmpty()) return TRUE;
  // Told by hand rather than by RefuseField: the angle is a combo box's edit, whose text
  // RefuseField does not select (it selects an edit control's only).
  AfxMessageBox(refusal);
  auto* self = const_cast<CCreateMembDlg2*>(this);
  self->m_cbBeta.SetFocus();
  self->m_cbBeta.SetEditSel(0, -1);
  return FALSE;
}

BOOL CCreateMembDlg2::IsBetaAngleAuto() const {
  const int m = GetCurMethod();
  // The automatic angle applies only to columns, and only under one pick, axis, or the two window
  // methods. Other methods take the typed angle.
  return IsDlgButtonChecked(IDC_CM_BETA_AUTO) == BST_CHECKED && CClassMemb::IsColumn(GetMembType()) &&
         (m == METHOD_1PICK || m == METHOD_AXIS || m == METHOD_WND1 || m == METHOD_WND2);
}

namespace {
BOOL ShownAndChecked(const CWnd* dlg, UINT id) {
  CWnd* c = dlg->m_hWnd ? dlg->GetDlgItem((int)id) : nullptr;
  // A hidden box counts as unchecked: a tension-only box left checked but hidden gives FALSE.
  return c && c->IsWindowVisible() && dlg->IsDlgButtonChecked((int)id) == BST_CHECKED;
}
}  // namespace

BOOL CCreateMembDlg2::GetTensionOnly() const { return ShownAndChecked(this, IDC_CM_TENSION_ONLY); }
BOOL CCreateMembDlg2::GetConsiderBending() const { return ShownAndChecked(this, IDC_CM_BENDING); }
BOOL CCreateMembDlg2::GetFrameIntersectType() const { return ShownAndChecked(this, IDC_CM_CROSS_SPLIT); }
BOOL CCreateMembDlg2::GetStoryOver() const { return ShownAndChecked(this, IDC_CM_STORY_OVER); }

// 1 in a plane view and 2 in any other view.
int CCreateMembDlg2::GetCurrentViewEditMode() const { return CViewInfoUtil::IsPlaneViewMode() ? 1 : 2; }

double CCreateMembDlg2::GetCurStoryLevel() const {
  auto* stor = CmdModelTable<CClassStor>();
  double level = 0.0;
  // The current story's top level; 0 without a story table or when that level is not found.
  if (!stor || !stor->GetStorTopLevel(stor->GetCurStor(), level)) return 0.0;
  return level;
}

// The current story's top level is returned for an unknown member; 0 when a table is missing or
// any lookup fails. Otherwise the member story's top level minus the mean z of its points: a top
// of 3.0 with points at z 1.0 and 2.0 gives 1.5.
double CCreateMembDlg2::GetMemberCenterLevel(UINT nMembKey) const {
  auto* memb = CmdModelTable<CClassMemb>();
  auto* pont = CmdModelTable<CClassPont>();
  auto* stor = CmdModelTable<CClassStor>();
  if (!memb || !pont || !stor) return 0.0;
  if (!memb->Exist(nMembKey)) return GetCurStoryLevel();
  T_MEMB_D m;
  double top = 0.0;
  // A member with no points gives 0, which also keeps the mean below from dividing by zero.
  if (!memb->Get(nMembKey, m) || !stor->GetStorTopLevel(m.storyKey, top) || m.points.GetSize() == 0) return 0.0;
  double sum = 0.0;
  for (INT_PTR i = 0; i < m.points.GetSize(); ++i) {
    T_PONT_D p;
    if (!pont->Get(m.points[i], p)) return 0.0;
    sum += p.z;
  }
  return top - sum / (double)m.points.GetSize();
}

// ---- View events ------------------------------------------------------------------------

BOOL CCreateMembDlg2::OnView_RButtonDown() { return FALSE; }

BOOL CCreateMembDlg2::OnView_KeyDown(UINT nChar, UINT, UINT) {
  // While the tool is paused, no key is handled and the view keeps its own handling.
  if (CParamTool::GetPauseState()) return FALSE;
  switch (nChar) {
    case VK_TAB:
      if (GetKeyState(VK_SHIFT) < 0) {
        HWND focus = ::GetFocus();
        // Changing the type can move the focus, so the window that had it before gets it back.
        ChangeToNextMemberType();
        if (focus && ::IsWindow(focus)) ::SetFocus(focus);
      } else {
        ChangeToNextMethod();
      }
      return TRUE;
    // Escape resets the current input, and Left moves the tool out of the cursor's way; both are
    // reported as handled.
    case VK_ESCAPE: ResetInput(); return TRUE;
    case VK_LEFT: MoveOutOfCursorsWay(); return TRUE;
    default: return FALSE;
  }
}

// Normally puts the tool's top left 10 pixels right of and below the cursor. When the tool meets
// the square of kCursorReach around the cursor, it goes to the main window's top right instead: 3
// pixels in, 100 down. With a frame right of 1920 and a width of 300, x is 1617.
void CCreateMembDlg2::MoveOutOfCursorsWay() {
  CPoint cursor;
  if (!m_hWnd || !::GetCursorPos(&cursor)) return;
  CRect rc, meet;
  GetWindowRect(&rc);
  const CRect around(cursor.x - kCursorReach, cursor.y - kCursorReach, cursor.x + kCursorReach,
                     cursor.y + kCursorReach);
  CPoint to(cursor.x + 10, cursor.y + 10);
  if (meet.IntersectRect(rc, around)) {
    // In the way: to the main window's top right corner.
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->m_hWnd) return;
    CRect frame;
    main->GetWindowRect(&frame);
    to = CPoint(frame.right - 3 - rc.Width(), frame.top + 100);
  }
  SetWindowPos(nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CCreateMembDlg2::OnView_KeyUp(UINT, UINT, UINT) { return FALSE; }

BOOL CCreateMembDlg2::OnView_NotifyGeneral(UINT nCode, UINT wParam, UINT lParam) {
  // Only notification code 1 is taken, and only while the window exists; its parameters travel on
  // in the posted message.
  if (CParamTool::GetPauseState() || nCode != 1 || !m_hWnd) return FALSE;
  PostMessage(WM_SELECT_END_TRLINE, wParam, lParam);
  return TRUE;
}

BOOL CCreateMembDlg2::PreTranslateMessage(MSG* pMsg) {
  // Tab inside the tool cycles the creation method instead of moving the focus between controls.
  // Tab in other windows goes to the base.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && m_hWnd &&
      (pMsg->hwnd == m_hWnd || IsChild(CWnd::FromHandle(pMsg->hwnd)))) {
    ChangeToNextMethod();
    return TRUE;
  }
  return CDBDlgBase::PreTranslateMessage(pMsg);
}
