// The query window (template 14266): facts about one model object or about positions,
// typed or picked in the model view. Tab 0 queries a point (a node in post mode), tab 1 a
// member (an element in post mode), tab 2 a distance P1-P2 or an angle P1-C-P2. Each
// query writes its lines to the application's message window and to the result edit,
// highlights the object (I_ModelBase::PONTKEY or MEMBKEY, the other cleared) and, for a
// point or member, the detail button opens the attribute tool window on it through the
// dialog factory ("CToolsDlg", mode 3) and closes the query window. An attribute window
// already open, which the factory does not reuse while the query window holds the view's
// events, takes the object all the same; when none is open and the factory opens none
// (the view selecting), the user is told ("IDS_CMD_QUERY_DETAIL_NO_WINDOW") and the query
// window stays. It reads the model only.
//
// Query types (GetQueryType): 0 point, 1 node, 2 member, 3 element, 4 distance, 5 angle.
// Point, member and their numbers belong to the building model (numbers to keys through
// the number index); nodes and elements to the analysis model (their numbers are keys).
// A second point (node) query in a row adds the distance and the offset from the first;
// any other query forgets it.
//
// Picks go to the edit that has the focus. After each query (a pick that completes the
// input, Return in the number edit or in P2) the input, and the focus, go back to the
// type's first edit: the number edit, P1 for a distance, C for an angle; from there the
// picks fill the next edits in turn (C, P1, P2).
//
// Numbers: the positions C, P1 and P2 are shown and typed in the current length unit, each
// coordinate a number the coordinate of a point takes (CQueryPositionEdit); a picked
// position left as it was shown is used every digit. A distance or angle query with a
// position text that is no such position runs all the same: its text is the one line of
// "IDS_WG_CMD_MC_ERROR_Invalid_Input" (no message box). Lengths, coordinates and areas
// of the query texts are in the current units, the unit's name ending their line.
//
// Texts written: the query text goes to the message window as it stands (never as a
// format: story, material and section names are the user's). An angle leg of no length
// has its distance 0 and neither the cross angle nor its own angle from GX.
//
// Life: the application builds it on the heap and creates it; it ends with its window
// (closed by the user, by DB_HINT_CLOSE_QUERY, after opening the attribute window).
// DB_HINT_VIEW_CHANGED and DB_HINT_MODE_CHANGED re-mode it (the highlight cleared); the
// focus goes back to the type's first edit only when the query type changed with them
// (post mode entered or left on tab 0 or 1): otherwise the input goes on where the user
// is, the texts, the picks taken and the result kept. While it lives, the view's
// highlighted pick is its own; destruction clears it (unless the attribute window was
// opened on the object, which then keeps it) and tells the current view that the query mode
// ended. It outlives the model it queries: when that
// model ends (another one opened or made), what it held of it goes (the first point of a
// pair, the result shown) and it follows the current model (its hints, its mode); a query
// run while it follows none first joins the current model.
#pragma once
#include "afx/CEdit.h"
#include "afx/CTabCtrl.h"
#include "ui/CButtonBitmapIcon.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/T_DLG_CTRLS_GROUP.h"
#include "db/DBClassIds.h"
#include "view/CGlobalModeless.h"
#include "tools/CQueryPositionEdit.h"
#include "view/CMouseEdit2.h"

class CCmdQueryDlg : public CGlobalModeless, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCmdQueryDlg)

 public:
  enum : int { QT_POINT = 0, QT_NODE = 1, QT_MEMBER = 2, QT_ELEMENT = 3, QT_DISTANCE = 4, QT_ANGLE = 5 };
  enum : int { TAB_POINT = 0, TAB_MEMBER = 1, TAB_DIMENSION = 2 };
  // Update hints the window follows (db/DBClassIds.h).
  enum : int {
    HINT_VIEW = DB_HINT_VIEW_CHANGED,
    HINT_MODE = DB_HINT_MODE_CHANGED,
    HINT_CLOSE_QUERY = DB_HINT_CLOSE_QUERY
  };
  // Gap between stacked groups and below the last one, pixels.
  enum : int { LAYOUT_GAP = 10 };

  explicit CCmdQueryDlg(CWnd* pParent = nullptr);
  ~CCmdQueryDlg() override;

  // Selects tab 0, 1 or 2 and re-modes the window; other values do nothing.
  void ChangeQueryType(int nTab);

  // The current document is in post-processing (0 without a document).
  static BOOL IsPostMode();
  // The building model's objects: neither post mode nor the 3D analysis view.
  static BOOL IsPontMembMode();
  // The analysis model's objects: post mode or the 3D analysis view.
  static BOOL IsNodeElemMode();
  // Appends the printf-formatted line to text, after "\r\n" unless text is empty. Exported
  // for the application's own lines, so it keeps its printf form; the query's lines take a
  // text key's text (CmdText) as the format.
  static void AppendMsg(CString& text, LPCTSTR format, ...);

  int GetQueryType() const;
  // The key the number edit names for the current type; 0 when it names none.
  UINT GetQueryDataKey() const;
  // The text of the current query (what a run writes).
  CString GetQueryText();
  UINT GetLastPontKey() const { return m_nLastPontKey; }
  UINT GetLastNodeKey() const { return m_nLastNodeKey; }

  CMouseEdit2& GetNumberEdit() { return m_editNumber; }
  CQueryPositionEdit& GetCEdit() { return m_editC; }
  CQueryPositionEdit& GetP1Edit() { return m_editP1; }
  CQueryPositionEdit& GetP2Edit() { return m_editP2; }
  CButtonBitmapIcon& GetAdvancedButton() { return m_btnAdvanced; }

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnHint(LPARAM lHint, CObject* pHint) override;
  void OnDBEnded(const DB_CDataBase& db) override;
  void PostNcDestroy() override;

  void OnDestroy();
  void OnSelChangeQueryTab(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBnClickedDetailAtt();
  void OnBnClickedAdvanced();
  void OnBnClickedDimTypeRdo();
  LRESULT OnMouseEdit2Enter(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseEdit2Run(WPARAM wParam, LPARAM lParam);

 private:
  enum Group { G_NUMBER, G_DIMENSION, G_DIM_KIND, G_TAB, G_BUTTONS, G_RESULT, G_COUNT };

  void InitCtrl();
  // Joins the current model when connected to none: its own state of the old one gone,
  // the window re-moded for the new one.
  void FollowCurrentModel();
  void OnChangeQueryType();
  // A view or mode change heard: re-modes the window when the query type changed with it.
  void FollowMode();
  void EnableDisableCtrl();
  void ChangeParamType();
  void SetDefaultFocus();
  CMouseEdit2* InputEdit(int nType);
  void StartFlickerQueryObj(int nType);
  void EndFlickerQueryObj();
  BOOL IsAngleKind() const;

  CString QueryPoint();
  CString QueryNode();
  CString QueryMember();
  CString QueryElement();
  CString QueryDistance();
  CString QueryAngle();

  CTabCtrl m_tab;
  CMouseEdit2 m_editNumber;
  CQueryPositionEdit m_editC;
  CQueryPositionEdit m_editP1;
  CQueryPositionEdit m_editP2;
  CButtonBitmapIcon m_btnAdvanced;
  T_DLG_CTRLS_GROUP m_groups[G_COUNT];
  UINT m_nLastPontKey = 0;
  UINT m_nLastNodeKey = 0;
  // The query type the window was last moded for.
  int m_nModedType = QT_POINT;
  BOOL m_bHandedOver = FALSE;  // the attribute window was opened on the queried object

  DECLARE_MESSAGE_MAP()
};
