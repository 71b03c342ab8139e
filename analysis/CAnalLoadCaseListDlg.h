// What the buckling and P-delta settings share: a load made of up to 15 static load cases,
// each with a factor (and, for buckling, a load type), edited in a list with Add, Edit and
// Delete through a load-case selector, a factor edit and optional load-type radios.
//
// Rules of the list:
// - Add appends the entry of the input controls and selects it; a 16th entry is refused
//   ("IDS_CMD_ANAL_ADDD__Can_t_add_loadcase_any_more_"). Edit replaces the selected entry
//   and keeps it selected. Delete removes the selected entry; the row at the same index,
//   or the new last row, becomes selected. Edit and Delete without a selected row are
//   refused ("IDS_CMD_ANAL_ADDD__No_selected_item_in_the_list__nCh").
// - The factor edit is a number field (CCmdNumberFields; a real above 0) that Add and Edit
//   read, not OK; a factor the user left alone is the shown entry's own, bit for bit.
// - An entry needs a factor above 0 (a text that is no number gets the field's one message,
//   a factor of 0 or below, typed or a default of 0 left alone,
//   "IDS_CMD_ANAL_ADDD__Invalid_scale_factor_"), a chosen load case
//   ("IDS_CMD_ANAL_ADDD__Loadcase_was_not_selected_") and a key other than 0
//   ("IDS_CMD_ANAL_ADDD__Invalid_loadcase_key_"); a typed factor is checked first. A load
//   case listed in another row is refused with
//   "IDS_CMD_ANAL_ADDD__Loadcase__s_already_exist_" and the selector's text; an entry edited
//   to its own load case is accepted.
// - Selecting a row shows its entry in the input controls; a list left without a selected
//   row shows the default entry (no load case, the dialog's default factor, variable).
// - While the window lives the entries are held by their load cases (common/CCmdHeldItems.h):
//   a renumbered or renamed load case (MFD then MFS) rekeys its entries and shows them
//   again; a deleted one takes its entries out of the list, and they wait in their places
//   until the very load case comes back (an undo, a redo), when they are listed again (one
//   past the 15th entry has no room and goes); a new load case that takes a freed number
//   never brings one back.
//   Load cases added elsewhere change nothing here. The selected row stays on its entry,
//   and what the user gave in the input controls and has not added stays
//   (common/CCmdInput.h).
// Refusals change neither the list nor the entries.
#pragma once
#include <vector>
#include "afx/CListCtrl.h"
#include "common/CCmdHeldItems.h"
#include "common/CCmdInput.h"
#include "common/CCmdNumberFields.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CClassStld.h"
#include "db/CSelectLC.h"
#include "ui/CDBUpdateConnector.h"
#include "ui/CDlgMove.h"

// One entry of the load: a static load case key, its factor and (buckling only) its load
// type, 0 variable or 1 constant.
struct CAnalLoadEntry {
  UINT lc = 0;
  double factor = 0.0;
  int type = 0;
};

class CAnalLoadCaseListDlg : public CDlgMove, public CDBUpdateConnector, public CCmdNumberFields {
  DECLARE_DYNAMIC(CAnalLoadCaseListDlg)

 public:
  static constexpr int MAX_ENTRIES = 15;

  // The controls of one dialog; variable 0 when it has no load-type radios (the constant
  // radio follows the variable one in its group); add the Add button.
  struct Controls {
    UINT selector, factor, variable, list, add;
  };
  // A list column: the text key of its title and its width in pixels.
  struct Column {
    const char* title;
    int width;
  };


  // The checks of an entry shared by both dialogs; tells the refusal.
  static BOOL ValidItem(const CAnalLoadEntry& item);

 protected:
  CAnalLoadCaseListDlg(UINT nIDTemplate, CWnd* pParent, const Controls& ids, const Column* columns,
                       int nColumns, double fDefaultFactor);

  void DoDataExchange(CDataExchange* pDX) override;
  // Selector to static load cases, list header, rows of the entries (SetEntries first).
  void InitLoadList();
  // The entries shown, and those of the record as the dialog read it, both held by their
  // load cases, so that what the user changed in the list is told by comparing the two.
  // Entries shown that wait for their load case keep waiting through SetEntries.
  void SetEntries(const std::vector<CAnalLoadEntry>& entries);
  void SetReadEntries(const std::vector<CAnalLoadEntry>& entries);
  std::vector<CAnalLoadEntry> GetReadEntries() const;

  void SetListCtrlHeader();
  // Refills the rows from the entries; the first row becomes selected.
  void MakeItemEx();
  // Writes the rows' texts again from the entries (a load case's name may have changed),
  // the selected row and the input controls as they are; refills them (MakeItemEx) only
  // when the rows no longer match the entries.
  void ShowItemsAgain();
  void SetItem(int row, const CAnalLoadEntry& item);
  virtual CString DataToStr(int col, const CAnalLoadEntry& item) const;
  // The selected row, -1 when none.
  int GetSelectedItem() const;
  virtual BOOL Dlg2Item(CAnalLoadEntry& item);
  virtual void Item2Dlg(const CAnalLoadEntry& item);

  void OnCmdBtnAdd();
  void OnCmdBtnModify();
  void OnCmdBtnDelete();
  void OnChangedCurrentItem(NMHDR* pNMHDR, LRESULT* pResult);

  // One transaction's update records through the dispatch (while the window exists).
  void OnDBUpdate(const DB_CDataBase& db) override;

  // The base follows the static load cases (the entries held by them); a dialog adds the
  // mirrors of what else it shows, and binds its own controls to the input.
  CCmdUpdateDispatch m_dispatch;
  CCmdInput m_input{this, this};
  CListCtrl m_list;
  CSelectLC m_selector;
  // The entries listed (the held entries whose load cases exist, in order).
  std::vector<CAnalLoadEntry> m_entries;

 private:
  // TRUE when a row other than skip holds load case lc.
  BOOL IsListed(UINT lc, int skip) const;
  void SelectRow(int row);
  void TellAlreadyListed();
  // The held entry of a listed row; NULL for none.
  CCmdHeldItems<CAnalLoadEntry>::Item* HeldOfRow(int row);
  // After a transaction: the entries listed again from the held ones, the selected entry
  // selected again.
  void ListHeldEntries();
  CCmdHeldItems<CAnalLoadEntry> m_held = CCmdHeldItems<CAnalLoadEntry>::Of<CClassStld>();
  CCmdHeldItems<CAnalLoadEntry> m_heldRead = CCmdHeldItems<CAnalLoadEntry>::Of<CClassStld>();
  UINT m_nSelectedLc = 0;  // the selected row's load case when the walk began

  Controls m_ids;
  const Column* m_columns;
  int m_nColumns;
  double m_fDefaultFactor;
  int m_nLoadType = 0;  // the radios' choice (data exchange)
  double m_fFactor = 1.0;  // the factor edit's value
};
