/*
 * Edits one fiber material record: a name, a kind (concrete or steel), a hysteresis model, and
 * that model's parameter block. The kConcrete and kSteel tables describe each model's text,
 * picture, group box and slots. A slot's position is its index into the record's param array, and
 * the edit slots, counted across both tables in order, index m_values, which BindNumbers ties to
 * the edits. Opening stacks every panel at the Kent-Park group's place, reads the stored record
 * when modifying, and has Data2Dlg fill the selected panel from that record and every other panel
 * from defaults. OK and Apply go through OnExecute, Dlg2Data and GetPanel, then add a new record
 * or write the changed fields over the stored one. The two trilinear panels switch between a
 * strain and a stiffness input form, converting the values as they switch.
 */
#include "analysis/CCMFiberMatPropItemDlg.h"

#include <algorithm>
#include <iterator>

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "afx/CPaintDC.h"
#include "db/FiberParamRules.h"
#include "db/FiberTrilinear.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CCmdName.h"
#include "common/CmdText.h"
#include "db/CClassFimp.h"
#include "db/CDBDoc.h"
#include "res/resource.h"
#include "ui/CDlgUtil.h"

IMPLEMENT_DYNAMIC(CCMFiberMatPropItemDlg, CDlgMove)

BEGIN_MESSAGE_MAP(CCMFiberMatPropItemDlg, CDlgMove)
  ON_CBN_SELCHANGE(IDC_FIMP_MATL_TYPE, &CCMFiberMatPropItemDlg::OnSelchangeCmd2FiberMaterialTypeCmb)
  ON_CBN_SELCHANGE(IDC_FIMP_MODEL, &CCMFiberMatPropItemDlg::OnSelchangeCmd2FiberHysteresisModelCmb)
  ON_BN_CLICKED(IDC_FIMP_APPLY, &CCMFiberMatPropItemDlg::OnCmd2FiberApply)
  ON_BN_CLICKED(IDC_FIMP_ST_SE, &CCMFiberMatPropItemDlg::OnCmd2TriSteelRdo)
  ON_BN_CLICKED(IDC_FIMP_ST_SA, &CCMFiberMatPropItemDlg::OnCmd2TriSteelRdo)
  ON_BN_CLICKED(IDC_FIMP_CT_SE, &CCMFiberMatPropItemDlg::OnCmd2TriConcRdo)
  ON_BN_CLICKED(IDC_FIMP_CT_SA, &CCMFiberMatPropItemDlg::OnCmd2TriConcRdo)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_FIMP_ST_S1, IDC_FIMP_ST_E3, &CCMFiberMatPropItemDlg::OnChangeTriStlEdt)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_FIMP_ST_R2, IDC_FIMP_ST_R3, &CCMFiberMatPropItemDlg::OnChangeTriStlEdt)
END_MESSAGE_MAP()

namespace {

const char kNotWritten[] = "IDS_CMD_FIMP_NOT_WRITTEN";

// A write the table refuses: a name it does not take, or one another material has, with
// the focus on the name; any other reason as a write that failed.
const CCmdWriteWord kWriteWords[] = {
    {DB_WRITE_NAME, "IDS_CMD_FIMP_NAME_INVALID", CMD_WRITE_TEXT, IDC_FIMP_NAME},
    {DB_WRITE_NAME_TAKEN, "IDS_CMD_FIMP_NAME_IN_USE_s", CMD_WRITE_NAME, IDC_FIMP_NAME},
    {DB_WRITE_OK, kNotWritten},
};

// A slot of a parameter block: an edit, or (radio) the first button of a radio group whose
// checked index is the slot's value. The slot's range and input form are the model's
// (FiberParamRules.h).
struct Slot {
  // The edit's id, or for a radio group the id of its first button.
  UINT id;
  UINT radio2 = 0;  // the second button of a radio group; 0 for an edit
};

// Fills p with Block's initial values through Initialize and ToParam; p must have room for all of
// the block's parameters.
template <class Block>
void InitBlock(double* p) {
  Block b;
  b.Initialize();
  b.ToParam(p);
}

// One hysteresis model. text is a resource key, picture a bitmap id, and group the group box that
// identifies its panel. init writes the model's defaults. slots lists the slots in param order.
struct Model {
  const char* text;
  UINT picture;
  UINT group;
  void (*init)(double* p);
  std::initializer_list<Slot> slots;
};

// The index here is the model number stored for a concrete record. The trilinear entry must stay
// at MODEL_CON_TRILIN.
const Model kConcrete[] = {
    {"IDS_CMD_FIMP_KENT_PARK", IDB_FIMP_KENT_PARK, IDC_FIMP_KP_GROUP, InitBlock<T_FIMP_CON_KENTPK>,
     {{IDC_FIMP_KP_FC}, {IDC_FIMP_KP_ECO}, {IDC_FIMP_KP_K}, {IDC_FIMP_KP_Z}, {IDC_FIMP_KP_ECU}}},
    {"IDS_CMD_FIMP_JCONCRETE", IDB_FIMP_JCONCRETE, IDC_FIMP_SJ_GROUP, InitBlock<T_FIMP_CON_STANJP>,
     {{IDC_FIMP_SJ_FC}, {IDC_FIMP_SJ_EPEAK}}},
    {"IDS_CMD_FIMP_JBRIDGE", IDB_FIMP_JBRIDGE, IDC_FIMP_RJ_GROUP, InitBlock<T_FIMP_CON_ROADJP>,
     {{IDC_FIMP_RJ_TYPE1, IDC_FIMP_RJ_TYPE2}, {IDC_FIMP_RJ_EC}, {IDC_FIMP_RJ_SCK}, {IDC_FIMP_RJ_SSY},
      {IDC_FIMP_RJ_ALPHA}, {IDC_FIMP_RJ_SBT}, {IDC_FIMP_RJ_AH}, {IDC_FIMP_RJ_S}, {IDC_FIMP_RJ_D},
      {IDC_FIMP_RJ_BETA}}},
    {"IDS_CMD_FIMP_NAKOYA", IDB_FIMP_NAGOYA, IDC_FIMP_NG_GROUP, InitBlock<T_FIMP_CON_NAGOYA>,
     {{IDC_FIMP_NG_SCK}, {IDC_FIMP_NG_ECC}, {IDC_FIMP_NG_ECU}, {IDC_FIMP_NG_K}, {IDC_FIMP_NG_ETO},
      {IDC_FIMP_NG_ET1}, {IDC_FIMP_NG_ETU}}},
    {"IDS_CMD_FIMP_CON_TRILIN", IDB_FIMP_CON_TRILIN, IDC_FIMP_CT_GROUP, InitBlock<T_FIMP_CON_TRILIN>,
     {{IDC_FIMP_CT_SE, IDC_FIMP_CT_SA}, {IDC_FIMP_CT_SC1}, {IDC_FIMP_CT_SC2}, {IDC_FIMP_CT_SC3},
      {IDC_FIMP_CT_ET}, {IDC_FIMP_CT_ET1}, {IDC_FIMP_CT_ETU}, {IDC_FIMP_CT_EC1},
      {IDC_FIMP_CT_EC2}, {IDC_FIMP_CT_EC3}, {IDC_FIMP_CT_K1}, {IDC_FIMP_CT_R2},
      {IDC_FIMP_CT_R3}, {IDC_FIMP_CT_ECU}}},
};
// The index here is the model number stored for a steel record. The trilinear entry must stay at
// MODEL_STL_TRILIN.
const Model kSteel[] = {
    {"IDS_CMD_FIMP_MENEGOTTO", IDB_FIMP_MENEGOTTO, IDC_FIMP_MP_GROUP, InitBlock<T_FIMP_STL_MENEGO>,
     {{IDC_FIMP_MP_FY}, {IDC_FIMP_MP_RO}, {IDC_FIMP_MP_E}, {IDC_FIMP_MP_A1}, {IDC_FIMP_MP_A2}, {IDC_FIMP_MP_B}}},
    {"IDS_CMD_FIMP_BILINEAR", IDB_FIMP_BILINEAR, IDC_FIMP_BL_GROUP, InitBlock<T_FIMP_STL_BILINE>,
     {{IDC_FIMP_BL_FY}, {IDC_FIMP_BL_E1}, {IDC_FIMP_BL_R}}},
    {"IDS_CMD_FIMP_GEN_BILINEAR", IDB_FIMP_GEN_BILINEAR, IDC_FIMP_GB_GROUP, InitBlock<T_FIMP_STL_GENBIL>,
     {{IDC_FIMP_GB_SY}, {IDC_FIMP_GB_SCY}, {IDC_FIMP_GB_EPS1}, {IDC_FIMP_GB_EPS2}, {IDC_FIMP_GB_E1},
      {IDC_FIMP_GB_E2}, {IDC_FIMP_GB_E3}, {IDC_FIMP_GB_E4}, {IDC_FIMP_GB_E5}}},
    {"IDS_CMD_FIMP_STL_TRILIN", IDB_FIMP_STL_TRILIN, IDC_FIMP_ST_GROUP, InitBlock<T_FIMP_STL_TRILIN>,
     {{IDC_FIMP_ST_SE, IDC_FIMP_ST_SA}, {IDC_FIMP_ST_S1}, {IDC_FIMP_ST_S2}, {IDC_FIMP_ST_S3},
      {IDC_FIMP_ST_SC1}, {IDC_FIMP_ST_SC2}, {IDC_FIMP_ST_SC3}, {IDC_FIMP_ST_E1},
      {IDC_FIMP_ST_E2}, {IDC_FIMP_ST_E3}, {IDC_FIMP_ST_EC1}, {IDC_FIMP_ST_EC2},
      {IDC_FIMP_ST_EC3}, {IDC_FIMP_ST_K1}, {IDC_FIMP_ST_R2}, {IDC_FIMP_ST_R3},
      {IDC_FIMP_ST_R4}, {IDC_FIMP_ST_R5}}},
};
constexpr int kConcreteModels = (int)std::size(kConcrete), kSteelModels = (int)std::size(kSteel);
// These must match the trilinear entries' positions in the tables above (the fifth concrete and
// the fourth steel model).
enum { MODEL_CON_TRILIN = 4, MODEL_STL_TRILIN = 3 };

// Returns null for any other kind or an out-of-range model, including -1 from a combo with no
// selection. Every caller relies on this to skip unknown pairs.
const Model* FindModel(int kind, int model) {
  if (kind == FIMP_KIND_CONCRETE && model >= 0 && model < kConcreteModels) return &kConcrete[model];
  if (kind == FIMP_KIND_STEEL && model >= 0 && model < kSteelModels) return &kSteel[model];
  return nullptr;
}

// The unit labels: the label, the edit beside it, the entry of T_FIMP_D::unit.
struct UnitLabel {
  UINT label, edit;
  int unit;
};
// Each row also gives BindNumbers the unit kind for that edit's number rule. The assertion below
// keeps the row count at 32.
const UnitLabel kUnits[] = {
    {IDC_FIMP_KP_FC_UNIT, IDC_FIMP_KP_FC, 0},    {IDC_FIMP_SJ_FC_UNIT, IDC_FIMP_SJ_FC, 1},
    {IDC_FIMP_RJ_EC_UNIT, IDC_FIMP_RJ_EC, 1},    {IDC_FIMP_RJ_SCK_UNIT, IDC_FIMP_RJ_SCK, 1},
    {IDC_FIMP_RJ_SSY_UNIT, IDC_FIMP_RJ_SSY, 1},  {IDC_FIMP_RJ_SBT_UNIT, IDC_FIMP_RJ_SBT, 1},
    {IDC_FIMP_RJ_AH_UNIT, IDC_FIMP_RJ_AH, 3},    {IDC_FIMP_RJ_S_UNIT, IDC_FIMP_RJ_S, 4},
    {IDC_FIMP_RJ_D_UNIT, IDC_FIMP_RJ_D, 4},      {IDC_FIMP_NG_SCK_UNIT, IDC_FIMP_NG_SCK, 1},
    {IDC_FIMP_CT_SC1_UNIT, IDC_FIMP_CT_SC1, 1},  {IDC_FIMP_CT_SC2_UNIT, IDC_FIMP_CT_SC2, 1},
    {IDC_FIMP_CT_SC3_UNIT, IDC_FIMP_CT_SC3, 1},  {IDC_FIMP_CT_K1_UNIT, IDC_FIMP_CT_K1, 1},
    {IDC_FIMP_MP_FY_UNIT, IDC_FIMP_MP_FY, 1},    {IDC_FIMP_MP_E_UNIT, IDC_FIMP_MP_E, 2},
    {IDC_FIMP_BL_FY_UNIT, IDC_FIMP_BL_FY, 1},    {IDC_FIMP_BL_E1_UNIT, IDC_FIMP_BL_E1, 1},
    {IDC_FIMP_GB_SY_UNIT, IDC_FIMP_GB_SY, 1},    {IDC_FIMP_GB_SCY_UNIT, IDC_FIMP_GB_SCY, 1},
    {IDC_FIMP_GB_E1_UNIT, IDC_FIMP_GB_E1, 1},    {IDC_FIMP_GB_E2_UNIT, IDC_FIMP_GB_E2, 1},
    {IDC_FIMP_GB_E3_UNIT, IDC_FIMP_GB_E3, 1},    {IDC_FIMP_GB_E4_UNIT, IDC_FIMP_GB_E4, 1},
    {IDC_FIMP_GB_E5_UNIT, IDC_FIMP_GB_E5, 1},    {IDC_FIMP_ST_S1_UNIT, IDC_FIMP_ST_S1, 1},
    {IDC_FIMP_ST_S2_UNIT, IDC_FIMP_ST_S2, 1},    {IDC_FIMP_ST_S3_UNIT, IDC_FIMP_ST_S3, 1},
    {IDC_FIMP_ST_SC1_UNIT, IDC_FIMP_ST_SC1, 1},  {IDC_FIMP_ST_SC2_UNIT, IDC_FIMP_ST_SC2, 1},
    {IDC_FIMP_ST_SC3_UNIT, IDC_FIMP_ST_SC3, 1},  {IDC_FIMP_ST_K1_UNIT, IDC_FIMP_ST_K1, 1},
};

// The panels found inside their group boxes, in the order of m_arrPanel.
const UINT kPanelGroups[7] = {IDC_FIMP_MP_GROUP, IDC_FIMP_BL_GROUP, IDC_FIMP_GB_GROUP, IDC_FIMP_KP_GROUP,
                              IDC_FIMP_SJ_GROUP, IDC_FIMP_RJ_GROUP, IDC_FIMP_NG_GROUP};

// Made read-only in OnInitDialog. The steel trilinear ones among them are written by
// SetStlTriModelCalcValue instead of being typed.
const UINT kReadOnly[] = {IDC_FIMP_MP_RO,  IDC_FIMP_MP_A1,  IDC_FIMP_MP_A2, IDC_FIMP_ST_EC1,
                          IDC_FIMP_ST_EC2, IDC_FIMP_ST_EC3, IDC_FIMP_ST_R4, IDC_FIMP_ST_R5};

// Scrolls an edit's caret into view (the edit message of that name).
constexpr UINT kEmScrollCaret = 0x00B7;

void Fill(CUIntArray& a, std::initializer_list<UINT> ids) {
  for (UINT id : ids) a.Add(id);
}
// Adds every id from first to last inclusive, so the resource ids in each such range must be
// consecutive.
void FillRange(CUIntArray& a, UINT first, UINT last) {
  for (UINT id = first; id <= last; ++id) a.Add(id);
}

// Screen coordinates, which are only compared as differences.
CPoint TopLeft(CWnd* dlg, UINT id) {
  CRect r;
  if (CWnd* w = dlg->GetDlgItem((int)id)) w->GetWindowRect(&r);
  return r.TopLeft();
}

}  // namespace

static_assert(std::size(kUnits) == 32, "one label object per unit label");

// Any other kind gives 0, so loops over models of an unknown kind do nothing.
int CCMFiberMatPropItemDlg::GetModelCount(int kind) {
  return kind == FIMP_KIND_CONCRETE ? kConcreteModels : kind == FIMP_KIND_STEEL ? kSteelModels : 0;
}
const char* CCMFiberMatPropItemDlg::GetModelTextKey(int kind, int model) {
  const Model* m = FindModel(kind, model);
  return m ? m->text : nullptr;
}
UINT CCMFiberMatPropItemDlg::GetModelPicture(int kind, int model) {
  const Model* m = FindModel(kind, model);
  return m ? m->picture : 0;
}

// The trilinear panels are not among the seven group panels, so their controls are collected here
// by id. Base is the part always shown with the panel, Strain and Stiff are the two input forms'
// parts, and Radio holds each panel's method buttons.
CCMFiberMatPropItemDlg::CCMFiberMatPropItemDlg(CWnd* pParent)
    : CDlgMove(IDD_CMD_FIBER_MAT_ITEM, pParent), CCmdNumberFields(this) {
  Fill(m_arrStlTriBase, {IDC_FIMP_ST_GROUP, IDC_FIMP_ST_METHOD_LABEL, IDC_FIMP_ST_SE, IDC_FIMP_ST_SA,
                         IDC_FIMP_ST_S1_LABEL, IDC_FIMP_ST_S2_LABEL, IDC_FIMP_ST_S3_LABEL, IDC_FIMP_ST_SC1_LABEL,
                         IDC_FIMP_ST_SC2_LABEL, IDC_FIMP_ST_SC3_LABEL});
  FillRange(m_arrStlTriBase, IDC_FIMP_ST_S1, IDC_FIMP_ST_SC3);
  Fill(m_arrStlTriBase, {IDC_FIMP_ST_S1_UNIT, IDC_FIMP_ST_S2_UNIT, IDC_FIMP_ST_S3_UNIT, IDC_FIMP_ST_SC1_UNIT,
                         IDC_FIMP_ST_SC2_UNIT, IDC_FIMP_ST_SC3_UNIT});
  Fill(m_arrStlTriRadio, {IDC_FIMP_ST_SE, IDC_FIMP_ST_SA});
  Fill(m_arrStlTriStrain, {IDC_FIMP_ST_E1_LABEL, IDC_FIMP_ST_E2_LABEL, IDC_FIMP_ST_E3_LABEL,
                           IDC_FIMP_ST_EC1_LABEL, IDC_FIMP_ST_EC2_LABEL, IDC_FIMP_ST_EC3_LABEL});
  FillRange(m_arrStlTriStrain, IDC_FIMP_ST_E1, IDC_FIMP_ST_EC3);
  Fill(m_arrStlTriStiff, {IDC_FIMP_ST_K1_LABEL, IDC_FIMP_ST_R2_LABEL, IDC_FIMP_ST_R3_LABEL, IDC_FIMP_ST_R4_LABEL,
                          IDC_FIMP_ST_R5_LABEL, IDC_FIMP_ST_K1, IDC_FIMP_ST_R2, IDC_FIMP_ST_R3, IDC_FIMP_ST_R4,
                          IDC_FIMP_ST_R5, IDC_FIMP_ST_K1_UNIT});
  Fill(m_arrConTriBase, {IDC_FIMP_CT_GROUP, IDC_FIMP_CT_METHOD_LABEL, IDC_FIMP_CT_SE, IDC_FIMP_CT_SA,
                         IDC_FIMP_CT_SC1_LABEL, IDC_FIMP_CT_SC2_LABEL, IDC_FIMP_CT_SC3_LABEL, IDC_FIMP_CT_ET_LABEL,
                         IDC_FIMP_CT_ET1_LABEL, IDC_FIMP_CT_ETU_LABEL});
  FillRange(m_arrConTriBase, IDC_FIMP_CT_SC1, IDC_FIMP_CT_ETU);
  Fill(m_arrConTriBase, {IDC_FIMP_CT_SC1_UNIT, IDC_FIMP_CT_SC2_UNIT, IDC_FIMP_CT_SC3_UNIT, IDC_FIMP_CT_ECU_LABEL,
                         IDC_FIMP_CT_ECU});
  Fill(m_arrRoadRadio, {IDC_FIMP_RJ_TYPE1, IDC_FIMP_RJ_TYPE2});
  Fill(m_arrConTriRadio, {IDC_FIMP_CT_SE, IDC_FIMP_CT_SA});
  Fill(m_arrConTriStrain, {IDC_FIMP_CT_EC1_LABEL, IDC_FIMP_CT_EC2_LABEL, IDC_FIMP_CT_EC3_LABEL, IDC_FIMP_CT_EC1,
                           IDC_FIMP_CT_EC2, IDC_FIMP_CT_EC3});
  Fill(m_arrConTriStiff, {IDC_FIMP_CT_K1_LABEL, IDC_FIMP_CT_R2_LABEL, IDC_FIMP_CT_R3_LABEL, IDC_FIMP_CT_K1,
                          IDC_FIMP_CT_R2, IDC_FIMP_CT_R3, IDC_FIMP_CT_K1_UNIT});
  m_rec.Initialize();
}

CCMFiberMatPropItemDlg::~CCMFiberMatPropItemDlg() = default;

// Must be called before the dialog opens to edit the record with this key; without it the dialog
// adds new materials.
void CCMFiberMatPropItemDlg::SetModify(UINT key) {
  m_nModify = 1;
  m_nModifyKey = key;
}

void CCMFiberMatPropItemDlg::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FIMP_MATL_TYPE, m_cbMaterial);
  DDX_Control(pDX, IDC_FIMP_MODEL, m_cbModel);
  DDX_Control(pDX, IDC_FIMP_PICTURE, m_stPicture);
  for (int u = 0; u < kUnitCount; ++u) DDX_Control(pDX, (int)kUnits[u].label, m_units[u]);
}

// Walks both tables in the same order as BindNumbers, counting only edit slots, so the count at
// the match is the index into m_values. For example, Kent-Park's five edits are 0 to 4,
// JConcrete's FC is 5, and JBridge's radio is skipped, so its EC is 7. The first matching slot
// wins. Unknown ids, and indexes past kEditCount, give null.
double* CCMFiberMatPropItemDlg::Field(UINT id) {
  int i = 0;
  for (const Model* table : {kConcrete, kSteel}) {
    const int n = table == kConcrete ? kConcreteModels : kSteelModels;
    for (int m = 0; m < n; ++m)
      for (const Slot& s : table[m].slots) {
        if (s.radio2) continue;
        if (s.id == id) return i < kEditCount ? &m_values[i] : nullptr;
        ++i;
      }
  }
  return nullptr;
}

// Reads an edit's current text without complaint; text that does not read as a number counts as 0.
double CCMFiberMatPropItemDlg::Value(UINT id) {
  double v = 0.0;
  return PeekEdit((int)id, v) ? v : 0.0;
}

// Ids with no bound field are ignored; otherwise the field is set and then shown in its edit.
void CCMFiberMatPropItemDlg::SetValue(UINT id, double v) {
  if (double* f = Field(id)) {
    *f = v;
    ShowEdit((int)id);
  }
}

// The slot counter advances for radio slots as well, so FiberSlotRange gets the param index, not
// the edit index. The unit kind is 0 for an edit with no unit label, and the last matching row
// wins.
void CCMFiberMatPropItemDlg::BindNumbers() {
  for (int kind : {FIMP_KIND_CONCRETE, FIMP_KIND_STEEL})
    for (int m = 0; m < GetModelCount(kind); ++m) {
      int slot = 0;
      for (const Slot& s : FindModel(kind, m)->slots) {
        const DB_CRange range = FiberSlotRange(kind, m, slot++);
        double* f = s.radio2 ? nullptr : Field(s.id);
        if (!f) continue;
        int unitKind = 0;
        for (const UnitLabel& u : kUnits)
          if (u.edit == s.id) unitKind = T_FIMP_D::unit[u.unit];
        BindEdit((int)s.id, *f, CCmdNumberRule::Real(unitKind, range), CCmdFieldLabel::Beside());
      }
    }
}

// ---- opening ------------------------------------------------------------------------------------

BOOL CCMFiberMatPropItemDlg::OnInitDialog() {
  CDlgMove::OnInitDialog();
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;
  // m_arrPanel[i] receives the controls inside group box kPanelGroups[i]. AlignCtrl and the show
  // and hide calls depend on it.
  for (int i = 0; i < 7; ++i) CDlgUtil::GetCtrlIDByIncRect(this, m_arrPanel[i], kPanelGroups[i], TRUE);
  // The first button of each group starts checked, so the trilinear panels open in the strain
  // form.
  CDlgUtil::CtrlRadioSetCheck(this, m_arrStlTriRadio, 0);
  CDlgUtil::CtrlRadioSetCheck(this, m_arrConTriRadio, 0);
  CDlgUtil::CtrlRadioSetCheck(this, m_arrRoadRadio, 0);
  InitCombo();
  InitUnit();
  // Binding must precede Data2Dlg, which shows every value through SetValue and the bound fields.
  BindNumbers();
  SetStoredValues(m_nModify != 0);  // an added material's values are a new record's
  AlignCtrl();
  for (UINT id : kReadOnly)
    if (CWnd* w = GetDlgItem((int)id)) w->SendMessage(EM_SETREADONLY, TRUE);

  m_rec.Initialize();
  // m_rec is the baseline for the stored-rule check and for CmdEditsToWrite. When adding, it keeps
  // its initial values.
  if (CClassFimp* fimp = m_nModify ? CmdModelTable<CClassFimp>(m_pDoc) : nullptr) fimp->Get(m_nModifyKey, m_rec);
  // Data2Dlg writes every other model's defaults into rec.param, so it is given a copy and m_rec
  // keeps the stored parameters.
  T_FIMP_D rec = m_rec;
  Data2Dlg(rec);
  // Apply is offered only when adding, so each Apply adds a new record.
  if (CWnd* apply = GetDlgItem(IDC_FIMP_APPLY)) apply->EnableWindow(!m_nModify);
  return TRUE;
}

void CCMFiberMatPropItemDlg::InitCombo() {
  m_cbMaterial.ResetContent();
  m_cbMaterial.AddString(CmdText("IDS_CMD_FIMP_CONC"));
  m_cbMaterial.AddString(CmdText("IDS_CMD_FIMP_STEEL"));
}

void CCMFiberMatPropItemDlg::InitUnit() {
  for (int u = 0; u < kUnitCount; ++u) {
    m_units[u].SetUnitType(T_FIMP_D::unit[kUnits[u].unit]);
  }
}

// Moves each group panel by the offset between its group box and Kent-Park's. For example, a box
// at (400, 200) with Kent-Park's at (100, 200) shifts by (-300, 0). All panels then share one
// place and only the shown one is visible.
void CCMFiberMatPropItemDlg::AlignCtrl() {
  const CPoint home = TopLeft(this, IDC_FIMP_KP_GROUP);
  for (int i = 0; i < 7; ++i) {
    if (kPanelGroups[i] == IDC_FIMP_KP_GROUP) continue;
    const CPoint at = TopLeft(this, kPanelGroups[i]);
    CDlgUtil::CtrlMoveDistXY(this, m_arrPanel[i], home.x - at.x, home.y - at.y);
  }
  CPoint at = TopLeft(this, IDC_FIMP_ST_GROUP);
  CDlgUtil::CtrlMoveDistXY(this, m_arrStlTriBase, home.x - at.x, home.y - at.y);
  CDlgUtil::CtrlMoveDistXY(this, m_arrStlTriStrain, home.x - at.x, home.y - at.y);
  at = TopLeft(this, IDC_FIMP_CT_GROUP);
  CDlgUtil::CtrlMoveDistXY(this, m_arrConTriBase, home.x - at.x, home.y - at.y);
  CDlgUtil::CtrlMoveDistXY(this, m_arrConTriStrain, home.x - at.x, home.y - at.y);

  // Runs after the strain parts have moved, so each stiffness form lands where its own strain form
  // now sits and the two forms overlap.
  CPoint to = TopLeft(this, IDC_FIMP_ST_E1);
  at = TopLeft(this, IDC_FIMP_ST_K1);
  CDlgUtil::CtrlMoveDistXY(this, m_arrStlTriStiff, to.x - at.x, to.y - at.y);
  to = TopLeft(this, IDC_FIMP_CT_EC1);
  at = TopLeft(this, IDC_FIMP_CT_K1);
  CDlgUtil::CtrlMoveDistXY(this, m_arrConTriStiff, to.x - at.x, to.y - at.y);

  CRect dlg, ok;
  GetWindowRect(&dlg);
  if (CWnd* w = GetDlgItem(IDOK)) w->GetWindowRect(&ok);
  // Cuts the dialog to 12 pixels below OK, dropping the space the panels occupied before they were
  // stacked.
  dlg.bottom = ok.bottom + 12;
  MoveWindow(&dlg, FALSE);
}

// ---- panels -------------------------------------------------------------------------------------

void CCMFiberMatPropItemDlg::PutPanel(int kind, int model, const double* p) {
  const Model* m = FindModel(kind, model);
  if (!m) return;
  int i = 0;
  for (const Slot& s : m->slots) {
    const int slot = i++;
    if (s.radio2)
      CDlgUtil::CtrlRadioSetCheck(this, {s.id, s.radio2}, (int)p[slot]);
    else
      SetValue(s.id, p[slot]);
  }
}

// Returns 1 when there is no model to read, and 0 when an edit fails to read. Otherwise it returns
// 1 if no rule is broken, or the result of refusing the first broken rule.
int CCMFiberMatPropItemDlg::GetPanel(int kind, int model, double* p) {
  const Model* m = FindModel(kind, model);
  if (!m) return 1;
  SetStoredValues(m_nModify != 0);  // an added material's values are a new record's
  // A trilinear block: the input method is its first slot.
  const Slot& first = *m->slots.begin();
  // Only a trilinear block has a radio first slot. For the others the method is 0, so slots of the
  // stiffness-only form are skipped. A group with nothing checked counts as method 0.
  const int method = first.radio2 ? std::max(0, CDlgUtil::CtrlRadioGetCheck(this, {first.id, first.radio2})) : 0;
  const FiberForm shown = method == 0 ? FIBER_STRAIN : FIBER_STIFF;
  int i = 0;
  for (const Slot& s : m->slots) {
    const int slot = i++;
    if (s.radio2) {
      p[slot] = std::max(0, CDlgUtil::CtrlRadioGetCheck(this, {s.id, s.radio2}));
      continue;
    }
    const FiberForm form = FiberSlotForm(kind, model, slot);
    // Slots of the hidden form are skipped and keep the 0 that Dlg2Data put there.
    if (form != FIBER_BOTH && form != shown) continue;
    const double* f = Field(s.id);
    if (!f || !GetDlgItem((int)s.id)) continue;
    if (!ReadEdit((int)s.id)) return 0;
    p[slot] = *f;
  }
  // Each value in its range: the rules between them, the first broken one told with both
  // fields named and the focus on the first.
  // A rule the stored record already breaks, both its sides untouched, is kept as stored.
  const bool stored = m_nModify && m_rec.kind == kind && m_rec.model == model;
  const FiberPairRule* broken = FiberBrokenPair(kind, model, p, stored ? m_rec.param : nullptr);
  if (!broken) return 1;
  // Maps a param slot to its control id; for a radio slot this is its first button.
  const auto editOf = [m](int slot) { return (std::data(m->slots) + slot)->id; };
  CWnd* edit = GetDlgItem((int)editOf(broken->slot));
  const CString label = CCmdFieldLabel::Beside().Resolve(this, edit);
  const CString other =
      broken->other >= 0 ? CCmdFieldLabel::Beside().Resolve(this, GetDlgItem((int)editOf(broken->other)))
                         : CString(broken->otherText);
  return RefuseField((int)editOf(broken->slot), CmdText("IDS_CMD_FIMP_MUST_EXCEED_s_s", label, other));
}

void CCMFiberMatPropItemDlg::ShowPicture(int kind, int model) {
  // The control lets go of the old bitmap before it is freed. The new bitmap is kept in m_pBitmap
  // while shown. An unknown model or a failed load leaves the picture empty.
  m_stPicture.SetBitmap(nullptr);
  m_pBitmap.reset();
  const UINT id = GetModelPicture(kind, model);
  if (!id) return;
  auto bmp = std::make_unique<CBitmap>();
  if (!bmp->LoadBitmap(id)) return;
  m_stPicture.SetBitmap((HBITMAP)*bmp);
  m_pBitmap = std::move(bmp);
}

void CCMFiberMatPropItemDlg::Data2Dlg(T_FIMP_D& rec) {
  SetDlgItemText(IDC_FIMP_NAME, rec.name);
  // SetCurSel sends no selection notice, so each handler is called by hand. The kind must come
  // first because its handler refills the model list and selects model 0.
  m_cbMaterial.SetCurSel(rec.kind);
  OnSelchangeCmd2FiberMaterialTypeCmb();
  m_cbModel.SetCurSel(rec.model);
  OnSelchangeCmd2FiberHysteresisModelCmb();

  // The stored parameters are shown only when modifying a known pair. An added material's panel
  // gets defaults in the loop below.
  if (m_nModify && FindModel(rec.kind, rec.model)) {
    PutPanel(rec.kind, rec.model, rec.param);
    if (rec.kind == FIMP_KIND_CONCRETE && rec.model == MODEL_CON_TRILIN) TriConcRdoBtnCtrl();
    if (rec.kind == FIMP_KIND_STEEL && rec.model == MODEL_STL_TRILIN) TriSteelRdoBtnCtrl();
  }
  // Every other panel, of either kind, shows its block's defaults, its derived edits
  // following them; a change of kind starts from them.
  const int selKind = m_cbMaterial.GetCurSel(), selModel = m_cbModel.GetCurSel();
  for (int k : {FIMP_KIND_CONCRETE, FIMP_KIND_STEEL}) {
    for (int m = 0; m < GetModelCount(k); ++m) {
      if (m_nModify && k == rec.kind && m == rec.model) continue;
      // This overwrites rec.param, which is why OnInitDialog passes a copy.
      FindModel(k, m)->init(rec.param);
      PutPanel(k, m, rec.param);
      // Derives the steel trilinear panel's read-only edits from its defaults.
      if (k == FIMP_KIND_STEEL && m == MODEL_STL_TRILIN) SetStlTriModelCalcValue();
      if (k == selKind && m == selModel && k == FIMP_KIND_CONCRETE && m == MODEL_CON_TRILIN) TriConcRdoBtnCtrl();
      if (k == selKind && m == selModel && k == FIMP_KIND_STEEL && m == MODEL_STL_TRILIN) TriSteelRdoBtnCtrl();
    }
  }
}

int CCMFiberMatPropItemDlg::Dlg2Data(T_FIMP_D& rec) {
  // Reset so that slots not read from the panel are 0, not left over.
  rec = T_FIMP_D();  // the slots past the shown block's 0
  CString name;
  GetDlgItemText(IDC_FIMP_NAME, name);
  rec.name = CCmdName::Trim(name);
  rec.kind = m_cbMaterial.GetCurSel();
  rec.model = m_cbModel.GetCurSel();
  // A fresh key for an add. When modifying, OnExecute replaces it with the stored key.
  if (CClassFimp* fimp = CmdModelTable<CClassFimp>(m_pDoc)) rec.key = fimp->GetNewKey();  // a free key: never one in use
  if (!FindModel(rec.kind, rec.model)) {
    // No model is shown (a stored pair outside the models): the stored one stays.
    rec.kind = m_rec.kind;
    rec.model = m_rec.model;
    std::copy(std::begin(m_rec.param), std::end(m_rec.param), rec.param);
    return 1;
  }
  return GetPanel(rec.kind, rec.model, rec.param);
}

// Returns 1 when written, or when there is nothing to write; returns 0 when reading or writing
// failed, so the dialog stays open.
int CCMFiberMatPropItemDlg::OnExecute() {
  T_FIMP_D rec;
  CClassFimp* fimp = CmdModelTable<CClassFimp>(m_pDoc);
  if (!Dlg2Data(rec)) return 0;
  // A write the table refuses is told: a name with the focus on it.
  CCmdWrite write(*this, kWriteWords);
  if (!m_nModify) return write.Add(fimp, rec) ? 1 : 0;
  // The material as stored now, with what the user changed laid over it; nothing changed,
  // nothing written.
  rec.key = m_rec.key;
  T_FIMP_D out;
  // When nothing was changed, this returns without writing.
  if (!CmdEditsToWrite(fimp, m_nModifyKey, m_rec, rec, out)) return 1;
  out.key = m_nModifyKey;
  return write.Modify(fimp, m_nModifyKey, out) ? 1 : 0;
}

void CCMFiberMatPropItemDlg::OnOK() {
  if (OnExecute()) CDialog::OnOK();
}

// Only on success: the dialog stays open with the name selected, ready for the next material.
void CCMFiberMatPropItemDlg::OnCmd2FiberApply() {
  if (!OnExecute()) return;
  if (CWnd* name = GetDlgItem(IDC_FIMP_NAME)) {
    name->SetFocus();
    name->SendMessage(EM_SETSEL, 0, -1);
    name->SendMessage(kEmScrollCaret);
  }
}

// ---- the combos ---------------------------------------------------------------------------------

void CCMFiberMatPropItemDlg::OnSelchangeCmd2FiberMaterialTypeCmb() {
  // With no kind selected, the model list stays empty. SetCurSel(0) then leaves no selection, and
  // FindModel's null hides every panel.
  const int kind = m_cbMaterial.GetCurSel();
  m_cbModel.ResetContent();
  int widest = 0;
  CClientDC dc(&m_cbModel);
  for (int m = 0; m < GetModelCount(kind); ++m) {
    const CString text = CmdText(FindModel(kind, m)->text);
    m_cbModel.AddString(text);
    widest = std::max(widest, (int)dc.GetTextExtent(text).cx);
  }
  // Widens the drop-down so the longest model name fits.
  m_cbModel.SetDroppedWidth((UINT)widest);
  m_cbModel.SetCurSel(0);
  OnSelchangeCmd2FiberHysteresisModelCmb();
}

void CCMFiberMatPropItemDlg::OnSelchangeCmd2FiberHysteresisModelCmb() {
  const int kind = m_cbMaterial.GetCurSel(), model = m_cbModel.GetCurSel();
  const Model* shown = FindModel(kind, model);
  // Everything is hidden first, so a previous model's panel or trilinear form never stays visible.
  for (int i = 0; i < 7; ++i) CDlgUtil::CtrlShowHide(this, m_arrPanel[i], FALSE);
  CDlgUtil::CtrlShowHide(this, m_arrConTriBase, FALSE);
  CDlgUtil::CtrlShowHide(this, m_arrConTriStrain, FALSE);
  CDlgUtil::CtrlShowHide(this, m_arrConTriStiff, FALSE);
  CDlgUtil::CtrlShowHide(this, m_arrStlTriBase, FALSE);
  CDlgUtil::CtrlShowHide(this, m_arrStlTriStrain, FALSE);
  CDlgUtil::CtrlShowHide(this, m_arrStlTriStiff, FALSE);
  if (shown) {
    if (shown->group == IDC_FIMP_CT_GROUP) {
      CDlgUtil::CtrlShowHide(this, m_arrConTriBase, TRUE);
      TriConcRdoBtnCtrl();
    } else if (shown->group == IDC_FIMP_ST_GROUP) {
      CDlgUtil::CtrlShowHide(this, m_arrStlTriBase, TRUE);
      TriSteelRdoBtnCtrl();
    } else {
      for (int i = 0; i < 7; ++i)
        if (kPanelGroups[i] == shown->group) CDlgUtil::CtrlShowHide(this, m_arrPanel[i], TRUE);
    }
  }
  ShowPicture(kind, model);
}

// ---- the trilinear input forms ------------------------------------------------------------------

void CCMFiberMatPropItemDlg::OnCmd2TriSteelRdo() {
  // Converts the values into the newly checked form before that form is shown.
  SetStlTriModelMethodChangeValue();
  TriSteelRdoBtnCtrl();
}

void CCMFiberMatPropItemDlg::OnCmd2TriConcRdo() {
  SetConTriModelMethodChangeValue();
  TriConcRdoBtnCtrl();
}

// Any change in the steel tension edits, or in R2 and R3, re-derives the read-only edits.
void CCMFiberMatPropItemDlg::OnChangeTriStlEdt(UINT) { SetStlTriModelCalcValue(); }

// With no button checked, both forms stay hidden.
void CCMFiberMatPropItemDlg::TriSteelRdoBtnCtrl() {
  const int method = CDlgUtil::CtrlRadioGetCheck(this, m_arrStlTriRadio);
  CDlgUtil::CtrlShowHide(this, m_arrStlTriStrain, method == 0);
  CDlgUtil::CtrlShowHide(this, m_arrStlTriStiff, method == 1);
  SetStlTriModelCalcValue();
}

void CCMFiberMatPropItemDlg::TriConcRdoBtnCtrl() {
  const int method = CDlgUtil::CtrlRadioGetCheck(this, m_arrConTriRadio);
  CDlgUtil::CtrlShowHide(this, m_arrConTriStrain, method == 0);
  CDlgUtil::CtrlShowHide(this, m_arrConTriStiff, method == 1);
}

namespace {
const UINT kStlTension[3] = {IDC_FIMP_ST_S1, IDC_FIMP_ST_S2, IDC_FIMP_ST_S3};
const UINT kStlCompression[3] = {IDC_FIMP_ST_SC1, IDC_FIMP_ST_SC2, IDC_FIMP_ST_SC3};
const UINT kStlTensionStrain[3] = {IDC_FIMP_ST_E1, IDC_FIMP_ST_E2, IDC_FIMP_ST_E3};
const UINT kStlCompressionStrain[3] = {IDC_FIMP_ST_EC1, IDC_FIMP_ST_EC2, IDC_FIMP_ST_EC3};
const UINT kStlRatios[4] = {IDC_FIMP_ST_R2, IDC_FIMP_ST_R3, IDC_FIMP_ST_R4, IDC_FIMP_ST_R5};
const UINT kConStress[3] = {IDC_FIMP_CT_SC1, IDC_FIMP_CT_SC2, IDC_FIMP_CT_SC3};
const UINT kConStrain[3] = {IDC_FIMP_CT_EC1, IDC_FIMP_CT_EC2, IDC_FIMP_CT_EC3};
}  // namespace

// Switching to the strain form rebuilds the strains from K1, r2 and r3, leaving the edits as they
// are if the conversion fails. Switching to the stiffness form derives K1, r2 and r3 from the
// stresses and strains.
void CCMFiberMatPropItemDlg::SetConTriModelMethodChangeValue() {
  FiberBranch b;
  for (int i = 0; i < 3; ++i) {
    b.s[i] = Value(kConStress[i]);
    b.e[i] = Value(kConStrain[i]);
  }
  if (CDlgUtil::CtrlRadioGetCheck(this, m_arrConTriRadio) == 0) {
    if (!FiberToStrainForm(b, Value(IDC_FIMP_CT_K1), Value(IDC_FIMP_CT_R2), Value(IDC_FIMP_CT_R3))) return;
    for (int i = 0; i < 3; ++i) SetValue(kConStrain[i], b.e[i]);
  } else {
    double K1 = 0, r2 = 0, r3 = 0;
    FiberToStiffnessForm(b, K1, r2, r3);
    SetValue(IDC_FIMP_CT_K1, K1);
    SetValue(IDC_FIMP_CT_R2, r2);
    SetValue(IDC_FIMP_CT_R3, r3);
  }
}

// The steel form conversion works the same way, with both branches and the four ratios.
void CCMFiberMatPropItemDlg::SetStlTriModelMethodChangeValue() {
  FiberBranch t, c;
  for (int i = 0; i < 3; ++i) {
    t.s[i] = Value(kStlTension[i]);
    t.e[i] = Value(kStlTensionStrain[i]);
    c.s[i] = Value(kStlCompression[i]);
    c.e[i] = Value(kStlCompressionStrain[i]);
  }
  double r[4];
  for (int i = 0; i < 4; ++i) r[i] = Value(kStlRatios[i]);
  if (CDlgUtil::CtrlRadioGetCheck(this, m_arrStlTriRadio) == 0) {
    if (!FiberSteelToStrainForm(t, c, Value(IDC_FIMP_ST_K1), r)) return;
    for (int i = 0; i < 3; ++i) {
      SetValue(kStlTensionStrain[i], t.e[i]);
      SetValue(kStlCompressionStrain[i], c.e[i]);
    }
  } else {
    double K1 = 0;
    FiberSteelToStiffnessForm(t, c, K1, r);
    SetValue(IDC_FIMP_ST_K1, K1);
    for (int i = 0; i < 4; ++i) SetValue(kStlRatios[i], r[i]);
  }
}

// In the stiffness form, R4 and R5 mirror R2 and R3. In the strain form, the compression strains
// are derived from the tension branch and the compression stresses.
void CCMFiberMatPropItemDlg::SetStlTriModelCalcValue() {
  if (CDlgUtil::CtrlRadioGetCheck(this, m_arrStlTriRadio) == 1) {
    SetValue(IDC_FIMP_ST_R4, Value(IDC_FIMP_ST_R2));
    SetValue(IDC_FIMP_ST_R5, Value(IDC_FIMP_ST_R3));
    return;
  }
  FiberBranch t, c;
  for (int i = 0; i < 3; ++i) {
    t.s[i] = Value(kStlTension[i]);
    t.e[i] = Value(kStlTensionStrain[i]);
    c.s[i] = Value(kStlCompression[i]);
  }
  FiberSteelCompressionStrains(t, c);
  for (int i = 0; i < 3; ++i) SetValue(kStlCompressionStrain[i], c.e[i]);
}
