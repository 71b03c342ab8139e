// The thickness page of the property sheet: every plate thickness of the model
// (CClassThik) with its number, name and thickness; Add and Edit open the thickness
// editor; a copy keeps the name. DB_HINT_THIK_LIST rebuilds the list (columns and rows). See
// CModelPropListPage.
#pragma once
#include "db/T_THIK_D.h"
#include "properties/CModelPropListPage.h"

class CModelPropThikPage : public CModelPropListPage {
  DECLARE_DYNAMIC(CModelPropThikPage)

 public:
  explicit CModelPropThikPage(CWnd* pParent = nullptr);

  // Key ("%d"), name, the first thickness in the current length unit ("%g").
  static void GetRowTexts(UINT key, const T_THIK_D& rec, CStringArray& texts);

 protected:
  void OnHint(LPARAM lHint, CObject* pHint) override;
  BOOL FillRows() override;
  void RunEditor(UINT key) override;
  BOOL DeleteRecord(UINT key, CCmdWrite& write) override;
  int CopyRecord(UINT key, CCmdWrite& write) override;

  DECLARE_MESSAGE_MAP()
};
