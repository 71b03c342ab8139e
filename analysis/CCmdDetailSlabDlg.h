// The detailed slab analysis and design settings (modal): the story whose slabs are
// analysed and designed in detail, the slab mesh size, the loads included besides dead and
// live load (wind, horizontal and vertical seismic action, the civil-air-defence load),
// the dead and live load displacement, long-term deflection and punching-check data.
//
// It always opens on the defaults of T_DASB_D::Initialize, never on the settings the
// document's module already holds; the dead and live load displacement box opens clear.
// The story list holds the stories on which members stand (all of them in a model without
// members), tower by tower bottom-up, "Name (Plan)", without the base story; with more
// than one the second is chosen, else the list keeps its own choice.
//
// Rules while it is open:
// - The project's load-design control (LDCT) without wind disables and clears "wind",
//   without seismic action both seismic boxes.
// - The civil-air-defence box is enabled only while that load is in use (LCUG) and the
//   chosen story is its upper or lower slab story; otherwise it is disabled and cleared.
// - Punching clears and disables the displacement box; unchecking punching enables it,
//   still clear.
// Changing the story keeps the other boxes as the user left them.
// - The story chosen is held by its record (common/CCmdInput.h): a renumber elsewhere moves
//   the choice with it; one deleted elsewhere leaves no choice, OK tells it once and stays,
//   and an undo that brings it back chooses it again; a new story taking its number is never
//   chosen. After each transaction the civil-air-defence box follows the story shown.
//
// The mesh size is the dialog's number field (the settings' "meshSize" declaration, a
// length above 0): shown and typed in the current length unit, which the label beside it
// names.
//
// OK needs a mesh size the field takes (else the field's one message; read first) and a
// chosen story ("IDS_CMD_DASB_NO_STORY"); otherwise it hands nothing over and stays open. Then it hands
// the settings, with dead and live load 1 and the story's key, to the document's module in
// internal units (CCmdDynModule::SetStoredDasb: a size left alone keeps every bit), ends
// with IDOK and posts command 34078 (start the detailed slab analysis and design) to the
// main window. It writes no table. Cancel hands nothing over.
#pragma once
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CCobxStor.h"
#include "db/CEditUnit.h"
#include "db/CTextUnit.h"
#include "db/T_DASB_D.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"

class CCmdDetailSlabDlg : public CDlgMove, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdDetailSlabDlg)

 public:
  // The command posted on OK.
  static constexpr UINT CMD_RUN_DETAIL_SLAB = 34078;

  explicit CCmdDetailSlabDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnChangeStoryCmb();
  void OnDBUpdate(const DB_CDataBase& db) override {
    m_dispatch.Dispatch(db);
    EnableInbangLoads();
  }
  void OnPunchingChk();
  void Data2Dlg();
  // Reads the controls into the settings; 0, with the field's message, when the mesh size
  // is refused (the settings then as they were).
  BOOL Dlg2Data();
  void EnableLateralLoads();
  void EnableInbangLoads();

 private:
  CTextUnit m_textMeshUnit;
  CEditUnit m_editMesh;
  CCobxStor m_cobxStor;
  int m_nDeadLoad = 1;
  int m_nHorzSeismic = 0;
  int m_nLiveLoad = 1;
  int m_nDlLlDisplacement = 0;
  int m_nVertSeismic = 0;
  int m_nWind = 0;
  int m_nCivilAirDefence = 0;
  int m_nLongTermDeflection = 0;
  int m_nPunchingCheck = 0;
  T_DASB_D m_dasb;
  CCmdInput m_input{this, this};
  CCmdUpdateDispatch m_dispatch;

  DECLARE_MESSAGE_MAP()
};
