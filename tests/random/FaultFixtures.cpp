/*
 * Plants three test-only tables, TDNG, TUNR and TSTL, in this program's models. While a
 * CFaultFixture lives, the factory row kRow gets a builder for one of the dialogs that write those
 * tables. The constructor registers the resource table that holds both dialog templates, joins the
 * extension module, and picks NewFaultDlg for the chosen Fault. It installs that builder and keeps
 * the row's previous builders in m_old; the destructor undoes each step only if it succeeded.
 * Every dialog finds the model through CDBDoc::m_pDBDoc and leaves it alone when there is none.
 * References adds TDNG's matlKey to the references the checks follow.
 */
#include "FaultFixtures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "afx/AfxStyles.h"
#include "afx/CButton.h"
#include "afx/CDynLinkLibrary.h"
#include "db/CDBDoc.h"
#include "db/DB_CTable.h"
#include "db/DB_CTableRegistry.h"
#include "db/DB_CUpdateListener.h"
#include "ui/CInternationalDlg.h"

namespace {

// ---- the planted tables ----------------------------------------------------------------

constexpr UINT kClassDangling = 240;
constexpr UINT kClassUnreadable = 241;
constexpr UINT kClassStale = 242;

// A material key that nothing checks.
struct T_TDNG_D {
  UINT key = 0;
  UINT matlKey = 0;
  void Initialize() { *this = T_TDNG_D(); }
  static const DB_CRecordDesc& Desc() {
    // Built once, on the first call, and lists matlKey only; CClassTdng adds no CheckRecord, so
    // any number is taken as a material key.
    static const DB_CRecordDesc d("TDNG", kClassDangling, {DBField<&T_TDNG_D::matlKey>("matlKey")});
    return d;
  }
};
class CClassTdng : public DB_CTable<T_TDNG_D> {
 public:
  static constexpr UINT m_nClassID = kClassDangling;
  CClassTdng() : DB_CTable(m_nClassID) {}
};
DB_REGISTER_LOCAL_TABLE(CClassTdng);

// A real that must not be 0, unless the record was written by the fixture's dialog: a mark
// the table keeps in memory but that no model file holds.
struct T_TUNR_D {
  UINT key = 0;
  double value = 1.0;
  bool typed = false;  // not a declared field: not saved
  void Initialize() { *this = T_TUNR_D(); }
  static const DB_CRecordDesc& Desc() {
    static const DB_CRecordDesc d("TUNR", kClassUnreadable, {DBField<&T_TUNR_D::value>("value")});
    return d;
  }
};
class CClassTunr : public DB_CTable<T_TUNR_D> {
 public:
  static constexpr UINT m_nClassID = kClassUnreadable;
  CClassTunr() : DB_CTable(m_nClassID) {}

 protected:
  // A value of 0 passes only when typed is set, and only CFaultDlg's UNREADABLE branch sets it.
  // typed is not in Desc, so a record read back from a file has it false, and the same value 0
  // then fails this rule.
  BOOL CheckRecord(const T_TUNR_D& rec) const override { return rec.value != 0.0 || rec.typed; }
};
DB_REGISTER_LOCAL_TABLE(CClassTunr);

// One record, a value that one control of the fixture's dialog edits and a mark that its
// page edits.
struct T_TSTL_D {
  UINT key = 0;
  double value = 1.0;
  // Saved alongside value; CStaleDlg's Save sets it from the check box, 0 or 1.
  int mark = 0;
  void Initialize() { *this = T_TSTL_D(); }
  static const DB_CRecordDesc& Desc() {
    static const DB_CRecordDesc d("TSTL", kClassStale,
                                  {DBField<&T_TSTL_D::value>("value"), DBField<&T_TSTL_D::mark>("mark")});
    return d;
  }
};
class CClassTstl : public DB_CTable<T_TSTL_D> {
 public:
  static constexpr UINT m_nClassID = kClassStale;
  CClassTstl() : DB_CTable(m_nClassID) {}
};
DB_REGISTER_LOCAL_TABLE(CClassTstl);

// ---- the dialog that writes them ---------------------------------------------------------

enum : int {
  IDD_FAULT_FIXTURE = 950,
  IDD_FAULT_STALE = 951,
  IDC_FAULT_TEXT = 1001,
  IDC_FAULT_APPLY = 1002,
  IDC_FAULT_MARK = 1003,
  IDC_FAULT_SAVE = 1004,
};

const AFX_DLGITEM kItems[] = {
    {"EDIT", "", IDC_FAULT_TEXT, 7, 7, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"BUTTON", "Apply", IDC_FAULT_APPLY, 7, 30, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
    {"BUTTON", "OK", IDOK, 50, 30, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"BUTTON", "Cancel", IDCANCEL, 93, 30, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
};
// The stale page: the value's edit and Apply, the page's mark and Save.
const AFX_DLGITEM kStaleItems[] = {
    {"EDIT", "", IDC_FAULT_TEXT, 7, 7, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"BUTTON", "Apply", IDC_FAULT_APPLY, 90, 7, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
    {"BUTTON", "Mark", IDC_FAULT_MARK, 7, 24, 60, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {"BUTTON", "Save", IDC_FAULT_SAVE, 90, 24, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
    {"BUTTON", "OK", IDOK, 50, 44, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {"BUTTON", "Cancel", IDCANCEL, 93, 44, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
};
// The item counts, 4 and 6, must match the lengths of kItems and kStaleItems; the dialogs reach
// each template through kTable by its ID.
const AFX_DLGTEMPLATE kDialogs[] = {
    {IDD_FAULT_FIXTURE, "fault fixture", 0, 0, 140, 50, DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, "", 9, kItems, 4},
    {IDD_FAULT_STALE, "stale page", 0, 0, 140, 64, DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, "", 9, kStaleItems, 6},
};
// Its name is the one the constructor passes to AfxInitExtensionModule, and the 2 counts the
// entries of kDialogs.
const AFX_RESOURCE_TABLE kTable = {"test_random_faults", kDialogs, 2, nullptr, 0, nullptr, 0};

// One dialog for DANGLING, UNREADABLE and ABORT. NewFaultDlg never instantiates it for STALE or
// FORGETFUL, so Write's last branch serves UNREADABLE only.
template <CFaultFixture::Fault F>
class CFaultDlg : public CInternationalDlg {
 public:
  explicit CFaultDlg(CWnd* parent) : CInternationalDlg(IDD_FAULT_FIXTURE, parent) {}

 protected:
  // Apply writes and leaves the dialog open, so each click adds one more record.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == IDC_FAULT_APPLY && HIWORD(wParam) == BN_CLICKED) {
      Write();
      return TRUE;
    }
    return CInternationalDlg::OnCommand(wParam, lParam);
  }
  void OnOK() override {
    Write();
    EndDialog(IDOK);
  }

 private:
  // Reads the edit and writes as F says. The text is parsed without checking, so "abc" gives 0 in
  // both the DANGLING and the UNREADABLE branch.
  void Write() {
    CString text;
    GetDlgItem(IDC_FAULT_TEXT)->GetWindowText(text);
    DB_CDataBase* db = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetModelDB() : nullptr;
    if (!db) return;
    if constexpr (F == CFaultFixture::ABORT) {
      // An empty edit neither reports nor stops, so the dialog can be opened and closed without
      // ending the process.
      if (text.IsEmpty()) return;
      std::fprintf(stderr, "==planted== ERROR: the fault fixture wrote %s\nSUMMARY: %s\n", text.c_str(),
                   CFaultFixture::kAbortSummary);
      // Flushed before abort, which need not flush open streams, so the whole report with its
      // SUMMARY line is on stderr when the process ends.
      std::fflush(stderr);
      std::abort();
    } else if constexpr (F == CFaultFixture::DANGLING) {
      T_TDNG_D r;
      // E.g. "12" stores matlKey 12 whether or not a MATL 12 exists.
      r.matlKey = (UINT)std::strtoul(text, nullptr, 10);
      static_cast<CClassTdng*>(db->GetClass(kClassDangling))->TR_Add(r);
    } else {
      T_TUNR_D r;
      r.value = std::strtod(text, nullptr);
      // Lets a value of 0 past CClassTunr::CheckRecord while the record stays in memory.
      r.typed = true;
      static_cast<CClassTunr*>(db->GetClass(kClassUnreadable))->TR_Add(r);
    }
  }
};

// A page that keeps a copy of record 1 of TSTL (made when the model has none) from its
// opening: Apply sets the record's value as it is now, Save and OK write the page's copy
// with its mark, and with the value it read.
class CStaleDlg : public CInternationalDlg {
 public:
  explicit CStaleDlg(CWnd* parent) : CInternationalDlg(IDD_FAULT_STALE, parent) {}

 protected:
  // Copies record 1 into m_copy once, at opening. On a model without that record, it adds a fresh
  // one (value 1, mark 0) under key 1 and keeps it as the copy.
  BOOL OnInitDialog() override {
    CInternationalDlg::OnInitDialog();
    if (CClassTstl* t = Table()) {
      if (!t->Get(1, m_copy)) {
        m_copy.Initialize();
        t->TR_Add(1, m_copy);
      }
    }
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // Apply rewrites the record as it is now with the typed value and leaves m_copy alone. E.g.
    // opened on value 1, Apply "5" makes the value 5; Save with the box checked then writes value
    // 1, mark 1 back.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_FAULT_APPLY) {
      CString text;
      GetDlgItem(IDC_FAULT_TEXT)->GetWindowText(text);
      T_TSTL_D now;
      if (CClassTstl* t = Table(); t && t->Get(1, now)) {
        now.value = std::strtod(text, nullptr);
        t->TR_Modify(1, now);
      }
      return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_FAULT_SAVE) {
      Save();
      return TRUE;
    }
    return CInternationalDlg::OnCommand(wParam, lParam);
  }
  void OnOK() override {
    Save();
    EndDialog(IDOK);
  }

 private:
  // NULL without a document or model database; callers then skip the write.
  static CClassTstl* Table() {
    DB_CDataBase* db = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetModelDB() : nullptr;
    return db ? static_cast<CClassTstl*>(db->GetClass(kClassStale)) : nullptr;
  }
  void Save() {
    // An auto check box gives 0 or 1, which becomes the saved mark; the value written is the one
    // m_copy read at opening.
    m_copy.mark = ((CButton*)GetDlgItem(IDC_FAULT_MARK))->GetCheck();
    if (CClassTstl* t = Table()) t->TR_Modify(1, m_copy);
  }
  T_TSTL_D m_copy;
};

// Shows record 1 of TSTL's value, read again at every update it hears.
class CForgetfulDlg : public CInternationalDlg, public DB_CUpdateListener {
 public:
  // Uses CFaultDlg's template of an edit, Apply, OK and Cancel; the listener side is connected in
  // OnInitDialog.
  explicit CForgetfulDlg(CWnd* parent) : CInternationalDlg(IDD_FAULT_FIXTURE, parent) {}

  // Every update, whatever caused it, rewrites the edit from record 1. m_hWnd guards calls that
  // arrive when there is no window.
  void OnUpdate(CView*, LPARAM, CObject*) override {
    if (m_hWnd) Show();
  }

 protected:
  // Adds record 1 before connecting, so that add is not heard; Show is then called once directly.
  BOOL OnInitDialog() override {
    CInternationalDlg::OnInitDialog();
    CClassTstl* t = Table();
    T_TSTL_D rec;
    if (t && !t->Get(1, rec)) {
      rec.Initialize();
      t->TR_Add(1, rec);
    }
    if (CDBDoc::m_pDBDoc) ConnectDB(CDBDoc::m_pDBDoc->GetModelDB());
    Show();
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_FAULT_APPLY) {
      Write();
      return TRUE;
    }
    return CInternationalDlg::OnCommand(wParam, lParam);
  }
  void OnOK() override {
    Write();
    // Disconnected on both ways out, matching the ConnectDB in OnInitDialog.
    DisconnectDB();
    EndDialog(IDOK);
  }
  void OnCancel() override {
    DisconnectDB();
    CInternationalDlg::OnCancel();
  }

 private:
  static CClassTstl* Table() {
    DB_CDataBase* db = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetModelDB() : nullptr;
    return db ? static_cast<CClassTstl*>(db->GetClass(kClassStale)) : nullptr;
  }
  void Show() {
    T_TSTL_D rec;
    CString text;
    // "%g" shows 1.0 as "1" and 2.5 as "2.5"; with no table or record the edit is emptied.
    if (CClassTstl* t = Table(); t && t->Get(1, rec)) text.Format("%g", rec.value);
    SetDlgItemText(IDC_FAULT_TEXT, text);
  }
  void Write() {
    CString text;
    GetDlgItem(IDC_FAULT_TEXT)->GetWindowText(text);
    T_TSTL_D rec;
    if (CClassTstl* t = Table(); t && t->Get(1, rec)) {
      rec.value = std::strtod(text, nullptr);
      // strtod accepts "inf" and "nan"; such values are not written, so Apply leaves the record as
      // it was.
      if (std::isfinite(rec.value)) t->TR_Modify(1, rec);
    }
  }
};

// The UINT argument is unused. STALE and FORGETFUL get their own classes, and every other Fault
// gets the template.
template <CFaultFixture::Fault F>
CInternationalDlg* NewFaultDlg(CWnd* parent, UINT) {
  if constexpr (F == CFaultFixture::STALE) return new CStaleDlg(parent);
  else if constexpr (F == CFaultFixture::FORGETFUL) return new CForgetfulDlg(parent);
  else return new CFaultDlg<F>(parent);
}

}  // namespace

CFaultFixture::CFaultFixture(Fault fault) {
  AfxRegisterResourceTable(&kTable);
  if (!AfxInitExtensionModule(m_module, "test_random_faults")) return;
  new CDynLinkLibrary(m_module, FALSE);
  m_joined = true;
  const CMD_MODAL_NEW build = fault == DANGLING     ? &NewFaultDlg<DANGLING>
                              : fault == UNREADABLE ? &NewFaultDlg<UNREADABLE>
                              : fault == ABORT      ? &NewFaultDlg<ABORT>
                              : fault == FORGETFUL  ? &NewFaultDlg<FORGETFUL>
                                                    : &NewFaultDlg<STALE>;
  // m_old receives the row's builders before the swap. m_installed is set only on a nonzero
  // return, so a row that was not replaced is never restored.
  m_installed = CmdDialogTable::SetModalBuilder(kRow, build, nullptr, &m_old) != 0;
}

// Undoes the constructor's steps in reverse order, each guarded by its flag.
CFaultFixture::~CFaultFixture() {
  if (m_installed) CmdDialogTable::SetModalBuilder(kRow, m_old.pfnNew, m_old.pfnPrepare);
  if (m_joined) AfxTermExtensionModule(m_module, FALSE);
}

// A copy of the model's references plus TDNG's matlKey naming MATL, so a check given this list
// reports any matlKey with no such material.
std::vector<CModelReference> CFaultFixture::References() {
  std::vector<CModelReference> refs = CModelReferences::All();
  refs.push_back({"TDNG", "matlKey", "MATL"});
  return refs;
}
