// The localised dialog base of every dialog of the modules. The templates already carry
// their texts in the user's language, so localising adds nothing here; the class binds a
// dialog with a CDBUpdateConnector base to the model database while its window lives
// (ui/CDBUpdateConnector.h).
//
// Every dialog follows a change of the unit system while its window lives (the document's
// hint DB_HINT_UNITS_CHANGED, db/DBUnitsFollow.h), whether it follows the model or not:
// OnUnitsChanged runs once for each dialog, pages and hidden pages included. Its body hands
// the change to each window of the dialog that follows units by itself (IDBUnitsFollower:
// unit edits and labels, record grids), then to the dialog itself when it is one (its
// number fields); a window below that is a dialog of its own is left to it. A dialog that
// shows values or unit names in other ways overrides OnUnitsChanged, calls the base, then
// shows them again in the units now current.
#pragma once
#include "afx/CDialog.h"
#include "db/DB_CUpdateListener.h"

class CDBDoc;
class CUnitCtrl;

class CInternationalDlg : public CDialog {
  DECLARE_DYNAMIC(CInternationalDlg)

 public:
  CInternationalDlg() = default;
  explicit CInternationalDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr)
      : CDialog(nIDTemplate, pParentWnd) {}

  INT_PTR DoModal() override { return CDialog::DoModal(); }
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override {
    return CDialog::Create(nIDTemplate, pParentWnd);
  }
  BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr) override {
    return CDialog::Create(lpszTemplateName, pParentWnd);
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The document whose model database a connector base follows; NULL: the current one.
  virtual CDBDoc* GetUpdateDoc() const { return nullptr; }
  // The unit system changed; before: the units the dialog's texts were in (see above).
  virtual void OnUnitsChanged(const CUnitCtrl& before);

 private:
  // Hears the document's unit hint for the dialog while its window lives.
  class CUnitsListener : public DB_CUpdateListener {
   public:
    explicit CUnitsListener(CInternationalDlg& dlg) : m_dlg(dlg) {}
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

   private:
    CInternationalDlg& m_dlg;
  };
  CUnitsListener m_units{*this};
};
