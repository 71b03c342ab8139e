// The building-model page of the attribute tool window (template 14229, page id 1): one
// point or member of the building model in a property list, chosen by a pick in the view
// (the tool window hands it over, ShowObjectAttr) or by its number typed into the number
// edit (Return, or a pick taken by the edit: ApplyInputNumber).
//
// What is on the list (the shown-list kind): -1 nothing yet; 1 a point's rows, or the
// empty point groups (after a start, the Point radio or a failed point entry); 2 the
// empty member groups; 3 to 9 the rows of a column, beam, secondary beam, wall, slab,
// brace or line member. A member of another type (a lintel, a stair slab of type 306, an
// area member) empties the member groups and the highlighted member, so no edit reaches
// it or the member shown before.
//
// An emptied list shows no object: the empty groups forget the shown object (object-type
// text, shown key, the attribute control's current object, the view's highlight of it),
// so no later model change
// (a transaction, an undo) fills them again. A model change refills a shown object, or
// empties the list when the object went.
//
// The fills (one file per kind of object) rebuild the whole list from the attribute
// record the attribute control reads, and set the control's current object and the
// shown-list kind first. A fill that cannot read a key list it needs (materials,
// sections, thicknesses, wall openings, opening types) keeps the rows added so far and
// leaves the groups closed; a complete fill opens every group. No fill shows a message.
// Connected-point lists leave out their gaps. A release or support code past the last
// choice selects nothing. Only the wall-opening rows and the point's four load and
// boundary rows carry the delete message (WM_PROPLIST_PRE_DEL).
//
// The object-type text ("p" or "m") and the shown key name the object whose rows a data
// change refills: the attribute control (CMembDataCtrl) notifies the page with
// WM_MEMBDATACTRL_CHANGED and the code of the changed data; codes 101-105, 109, 110,
// 201-208, 210-226, 228, 234 and 400 refill the shown object (every code a deletion of the
// page sends among them, so a row deleted shows what is stored), 108 empties the point
// groups, 233 the member groups, others change nothing. After every notice, and
// after a number entry, the shown object is kept in the view's selection. The shown
// object is the one last shown (a pick, a number entry, a hand-over from the query
// window) until the next is: a highlight another window moves (the query window's)
// changes neither what the page shows nor what its next edit writes.
//
// Esc in the page (its number edit) goes on to the tool window, as Esc on the window.
//
// Number entry: a text that does not parse is told in the message window
// ("IDS_CMD__PARSING_ERROR") and changes nothing; a list of other than one number is told
// ("IDS_CMD__INPUT_ONE_POINT" / "IDS_CMD__INPUT_ONE_MEMB") and empties the groups; a
// number naming no object shows "IDS_CMD_ATTR_MEMB_NOT_PONT_KEY" /
// "IDS_CMD_ATTR_MEMB_NOT_MEMB_KEY" in a message box and empties the groups. The
// highlighted pick (I_ModelBase::PONTKEY / MEMBKEY) follows the entry. A refill of the
// shown object (a model change, a unit switch, a data notice) or its going leaves a number
// the user typed and has not entered in the edit.
//
// The page registers the window message "ID_PROPLIST_PRE_DEL" when the module loads
// (WM_PROPLIST_PRE_DEL): the id of the delete button of the rows that offer deletion.
//
// Edits, commands and deletions (CToolsPrePageEdit.cpp, CToolsPrePageCommand.cpp) act on
// the list's current row, found by its label among the rows of the shown-list kind; with
// no current row, or a label no row of the kind has, they do nothing. They write only
// through the attribute control and never refill the list themselves: a change the
// control accepts comes back as WM_MEMBDATACTRL_CHANGED. A refused change leaves the
// model and the page's attribute record as they were, and the rows show what the model
// holds again: a value that did not stay (a refused write, a text no converter knows, the
// column's support row, which stores nothing) is told once with
// "IDS_CMD_ATTR_VALUE_NOT_WRITTEN", unless its field already told its own refusal. A
// row that lists what is assigned (the load rows) takes a choice as a look, not an
// edit. Buttons send their command ids to the main window (SendMessage, so the
// command is handled on return), never an id of 0 or the page's delete message; the
// first button of the design-type, protection, beta-angle and slab-load rows opens the
// application's dock bar of the row, pre-set with the row's value.
//
// Numbers: lengths, coordinates and areas are shown in the current units of their kinds
// (labels name those units); the point's X and Y rows and a member's beta-angle row are the
// page's number fields (CCmdNumberFields, bound to the point's and member's field
// declarations): a typed text the field does not take shows the field's one message, the
// row shows the stored value again and nothing is written.
#pragma once
#include <utility>
#include <vector>
#include <initializer_list>
#include "afx/CStatic.h"
#include "common/CCmdNumberFields.h"
#include "db/CMembDataCtrl.h"
#include "db/T_MATR_D.h"
#include "db/T_MBTP_D.h"
#include "db/T_MEMB_D.h"
#include "tools/CMembEdit.h"
#include "ui/CDlgChild.h"
#include "uiutil/CPropList.h"

class CToolsDlg;
class DB_CDataBase;
class CClassPont;
class CClassMemb;
class CClassMatl;
class CClassSect;
class CClassThik;
class I_ViewEventHandlerItem;

class CToolsPrePage : public CDlgChild, public CCmdNumberFields {
  DECLARE_DYNAMIC(CToolsPrePage)

 public:
  enum : int {
    LIST_NONE = -1, LIST_PONT = 1, LIST_MEMB_EMPTY = 2, LIST_COLUMN = 3, LIST_BEAM = 4, LIST_SBEAM = 5,
    LIST_WALL = 6, LIST_SLAB = 7, LIST_BRACE = 8, LIST_LINE = 9,
  };
  enum : int { PARAM_POINT = 14, PARAM_MEMBER = 17 };
  // The strips: member rows and wall-opening rows three 14 x 14 icons, point rows four.
  enum : int { BITMAP_MEMB_ROWS = 14270, BITMAP_WALL_OPENING = 14269, BITMAP_PONT_ROWS = 14228 };
  static UINT WM_PROPLIST_PRE_DEL;

  CToolsPrePage(CToolsDlg* pOwner, CWnd* pParent);
  ~CToolsPrePage() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void InitPropList();

  void SetInitDataByMenu();
  void OnPontMembRadio();
  void ApplyInputNumber();
  void ShowObjectAttr(char& type, UINT key);
  void FillMembAttrList(UINT membKey, int nRefresh);
  void FillPontAttrList(UINT pontKey, int nRefresh);
  void FillColumnAttrList(UINT membKey, T_MEMB_D memb, int nRefresh);
  void FillBeamAttrList(UINT membKey, T_MEMB_D memb, int nRefresh);
  void FillSBeamAttrList(UINT membKey, T_MEMB_D memb, int nRefresh);
  void FillWallAttrList(UINT membKey, T_MEMB_D memb, int nRefresh);
  void FillSlabAttrList(UINT membKey, T_MEMB_D memb, int nRefresh);
  void FillBraceAttrList(UINT membKey, T_MEMB_D memb, int nRefresh);
  void FillLineAttrList(UINT membKey, T_MEMB_D memb, int nRefresh);
  void ResetPontAttrList();
  void ResetMembAttrList();
  void OnClickedClose();

  // A transaction of the model (another window's change, an undo or a redo): the shown
  // object is shown again as the model now holds it, or the list empties when the object
  // is gone; an object gone so is shown again (and highlighted, while nothing else is)
  // when a transaction brings it back, unless the user showed another since. Changes the
  // page itself writes are left to its attribute control's notice.
  void OnModelChanged();
  // The unit system changed: the rows again, their values and unit labels in the new units.
  void OnUnitsChanged(const CUnitCtrl& before) override {
    CDlgChild::OnUnitsChanged(before);
    OnModelChanged();
  }

  LRESULT OnPropChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnAttrDataChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnCmdToolRunCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnDeleteAttrData(WPARAM wParam, LPARAM lParam);
  // WM_PROPLIST_CHANGE_VALUE: wParam 1 (the value shown was committed again) is ignored by
  // the guarded rows (material, section, thickness, design types, releases, grades).
  LRESULT OnPropChangeValue(WPARAM wParam, LPARAM lParam);
  // After an edit the model did not take (the list was not refilled): the shown object's
  // rows as stored, and a word when the row labelled so no longer shows the value shown.
  void ShowStoredAfterEdit(const CString& label, const CString& shown);
  // WM_PROPLIST_COMMAND: wParam the index of the pressed button, lParam the row.
  LRESULT OnPropCommand(WPARAM wParam, LPARAM lParam);

  // The current row's chosen record key (item data) to the attribute control; 1 when it
  // was written, 0 for no row, item data 0 or a refusal.
  int ApplyMaterialRow();
  int ApplySectionRow();
  int ApplyThicknessRow();
  // The current row's number as the beta angle, then the analysis element follows it.
  int ApplyBetaAngleRow();

  // The member's applied material: its own, else the one its story gives its kind.
  void GetAppliedMaterialKey(UINT membKey, UINT& matlKey);
  // The texts of the member's load row (selector 0 column loads, 1 line loads); the
  // length is not used.
  void MakeLoadTexts(UINT membKey, double dLength, int nSelector, CStringArray& texts);
  // The attribute record's member has an uncertain load-combination factor record.
  int HasUserDesignCoeffs();

  // The number edit as the view's handler while the page and the edit have windows.
  const I_ViewEventHandlerItem* GetNumberEditHandler() const;
  CPropList& GetPropList() { return m_list; }
  CMembEdit& GetNumberEdit() { return m_edit; }
  CMembDataCtrl& GetAttrCtrl() { return m_ctrl; }
  const T_MATR_D& GetAttrRecord() const { return m_matr; }
  int GetShownListKind() const { return m_nShownKind; }
  int GetRadio() const { return m_nRadio; }
  const CString& GetObjTypeText() const { return m_strObjType; }
  UINT GetShownKey() const { return m_nShownKey; }
  const CString& GetProtectText() const { return m_strProtect; }
  double GetTolerance() const { return m_dTol; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ForgetShownObject();
  void SetParamType(int nKind);
  void ShowNumberOf(char type, UINT key);
  // The same for a refill of the object shown: a number the user typed and has not entered
  // stays.
  void ShowNumberAgain(char type, UINT key);
  // Adds the key to the view's selection of points (bMemb 0) or members (1).
  void SelectInView(BOOL bMemb, UINT key);

  // Row building blocks shared by the member fills (CToolsPrePageRows.cpp).
  // Empties the list and drops its number rows.
  void ClearList();
  // Sets the control's current object, reads the attribute record, sets the shown-list
  // kind and clears the list.
  void BeginMembFill(int nObjClass, UINT membKey, int nListKind, int nRefresh);
  // ID, type and story rows.
  void AddIdTypeStoryRows(UINT membKey, const T_MEMB_D& memb, const CString& typeText);
  // The material and section rows of a line member with a section; 0 when a key list is
  // missing (the fill stops).
  BOOL AddMaterialSectionRows(UINT membKey);
  // The concrete material row and the thickness row under that label; 0 when the
  // thickness key list is missing (the fill stops).
  BOOL AddConcreteThicknessRows(UINT membKey, const CString& thikLabel);
  void AddLengthRow();
  void AddBetaAngleRow();
  void AddConnectedPointsRow();
  void AddTemperatureRow();
  // The member's design-type record (initialised when it has none).
  T_MBTP_D ReadDesignTypes(UINT dsgnKey) const;
  BOOL IsAutoMembTypeMode() const;
  // The seismic-grade row: a choice row, or in automatic member-type mode the grade text.
  void AddSeismicGradeRow(UINT membKey, int nWall, UINT first, UINT third);
  // A text row with the member strip (first, 0, third); kind 3, or 2 for the wall's
  // stiffness row.
  void AddTextRow(const CString& label, const CString& text, UINT first, UINT third,
                  PROP_COLTYPE nKind = PROP_COL_TEXT_CMD);
  void AddChoiceRow(const CString& label, CStringArray& choices, int sel, UINT first, UINT third);
  // BeginMembFill, then the general rows of a member with a section (ID, type, story,
  // material, section, length, beta angle, connected points); 0 when the fill stops.
  BOOL BeginSectionMembFill(int nObjClass, UINT membKey, const T_MEMB_D& memb, int nListKind, int nRefresh);
  // A design-type choice row; the n-th row of a table reads slot n of the design-type
  // record. values: the stored values of the entries after AUTO, in list order; fallback:
  // the position chosen for a value the list does not know. A row that reads more than its
  // slot (the wall's base protection) gives its own position instead.
  struct DesignRowDef {
    const char* key;
    CStringArray* list;
    bool hasAuto;
    std::initializer_list<int> values;
    int fallback;
    UINT first, third;
    int (*position)(const T_MBTP_D& mbtp, const CStringArray& list) = nullptr;
  };
  // The design-type rows of a table whose last row is the protection row (its shown text
  // is remembered as the protection text).
  void AddDesignTypeRows(const T_MBTP_D& mbtp, DesignRowDef* rows, int nRows);
  // The load group: the load row of the selector (see MakeLoadTexts), then temperature.
  void AddLoadRows(UINT membKey, int nSelector, const char* labelKey, UINT first, UINT third);
  // A choice row selected by the leading number of a stored code; a code past the last
  // choice selects nothing.
  void AddCodeChoiceRow(const char* labelKey, CStringArray& choices, const CString& code, UINT first, UINT third);
  // A text row of a table: label key, text, strip ids, kind.
  struct TextRowDef {
    const char* key;
    CString text;
    UINT first, third;
    PROP_COLTYPE kind = PROP_COL_TEXT_CMD;
  };
  void AddTextRows(std::initializer_list<TextRowDef> rows);
  // The seismic-grade row of a factor group: the grade list's selector (1 a wall's) and
  // its strip ids.
  struct GradeRowDef {
    int nWall;
    UINT first, third;
  };
  static constexpr GradeRowDef kLineGradeRow{0, 34405, 34498}, kWallGradeRow{1, 34406, 34595};
  // The design-factor group: seismic grade, the text rows, the equivalent-moment factor of
  // a steel member (when bEquivMom), the uncertain load-combination factor of an RC member
  // that has one.
  void AddFactorRows(UINT membKey, const GradeRowDef& grade, std::initializer_list<TextRowDef> rows, BOOL bEquivMom);
  // The factor group of a line member closing its fill; then every group opens.
  void AddFactorRowsAndExpand(UINT membKey, std::initializer_list<TextRowDef> rows, BOOL bEquivMom);
  // The slab-load choices (see FillSlabAttrList) and the position selected; m_slabLoads
  // follows them.
  int FillSlabLoadChoices(CStringArray& loads);
  // The wall-opening group: a row an opening, labelled with its number from 1 (the number
  // the delete handler reads back), or one "none" row; 0 when an opening's records cannot
  // be read (the fill stops there).
  BOOL AddWallOpeningRows(UINT membKey);
  // A stair slab's converted thickness row.
  void AddStairThicknessRow(UINT membKey);
  // The beam and secondary-beam rows, with the control's object class and the list kind.
  void FillBeamRows(UINT membKey, const T_MEMB_D& memb, int nRefresh, int nObjClass, int nListKind);
  // The current row of the list; NULL when none (or a group).
  CCmbBtnProp* CurrentRow() const;
 public:
  // The edits of committed rows: a handler for each kind of row and the tables of the rows
  // of each shown-list kind (CToolsPrePageEdit.cpp, its only user).
  struct RowEdits;

 private:
  // Held while a handler of the page may write through the attribute control.
  struct CWriting {
    explicit CWriting(CToolsPrePage& page) : m_page(page) { ++m_page.m_nWriting; }
    ~CWriting() { --m_page.m_nWriting; }
    CWriting(const CWriting&) = delete;
    CWriting& operator=(const CWriting&) = delete;
    CToolsPrePage& m_page;
  };

  int m_nRadio = 0;
  CMembEdit m_edit;
  CStatic m_place;
  CToolsDlg* m_pOwner;
  CPropList m_list;
  CMembDataCtrl m_ctrl;
  int m_nShownKind = LIST_NONE;
  int m_nPrevRadio = 0;
  CString m_strObjType;
  UINT m_nShownKey = 0;
  // The object a transaction took away while shown ("p" or "m" and its key), which the
  // page shows again when it comes back.
  struct Waiting {
    CString type;
    UINT key = 0;
  };
  Waiting m_waiting;
  int m_nWriting = 0;
  T_MATR_D m_matr;
  DB_CDataBase* m_pDB = nullptr;
  CClassPont* m_pPont = nullptr;
  CClassMemb* m_pMemb = nullptr;
  CClassMatl* m_pMatl = nullptr;
  CClassSect* m_pSect = nullptr;
  CClassThik* m_pThik = nullptr;
  CString m_strProtect;
  // The loads each entry of a slab's load row stands for (kN/m^2), in the row's order.
  std::vector<std::pair<double, double>> m_slabLoads;
  double m_dTol = 1e-6;

  DECLARE_MESSAGE_MAP()
};
