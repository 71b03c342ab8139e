// The select- and unselect-by-identity windows over the small frame of SelectFixture:
// the window opened on the document, driven by a simulated user, and read through its
// edits, its list's selected item data and its controls' places.
#pragma once
#include <string>

#include "afx/CListBox.h"
#include "afx/CUserDriver.h"
#include "SelectFixture.h"

// Dlg: the window's class; kDialogId its resource; kListId its list of items.
template <class Dlg, UINT kDialogId, UINT kListId>
class IdentityDlgFixture : public SelectFixture {
 protected:
  void Open() {
    dlg = new Dlg(nullptr);
    dlg->m_pDBDoc = doc.get();
    ASSERT_TRUE(dlg->Create(kDialogId, kDialogId));
    dlg->ShowWindow(SW_SHOW);
    user.SetDialog(dlg);
  }
  void TearDown() override {
    if (CWnd* w = CUserDriver::FindDialog(kDialogId)) w->DestroyWindow();
    SelectFixture::TearDown();
  }
  std::string Text(UINT id) {
    CString s;
    dlg->GetDlgItem(id)->GetWindowText(s);
    return s.c_str();
  }
  CListBox& List() { return *static_cast<CListBox*>(dlg->GetDlgItem(kListId)); }
  // The item data of the selected items, in list order, "-" for none.
  std::string Selected() {
    std::string s;
    for (int i = 0; i < List().GetCount(); ++i)
      if (List().GetSel(i) > 0) s += (s.empty() ? "" : ",") + std::to_string(List().GetItemData(i));
    return s.empty() ? "-" : s;
  }
  CRect Rect(UINT id) {
    CRect r;
    dlg->GetDlgItem(id)->GetWindowRect(&r);
    return r;
  }
  CViewCtrl* Vc(DB_CDataBase* d = nullptr) { return (d ? d : db)->GetViewCtrl(); }

  Dlg* dlg = nullptr;
  CUserDriver user;
  const CUIntArray none{};
};
