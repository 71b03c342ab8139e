#include "tools/AttrPageShared.h"

#include "common/CmdText.h"

void InitAttrPropList(CWnd& page, UINT placeId, CPropList& list) {
  CRect rc;
  if (CWnd* place = page.GetDlgItem(placeId)) {
    place->GetClientRect(&rc);
    place->MapWindowPoints(&page, &rc);
  }
  list.InitList(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rc, &page);
  list.SetHeaderInfo(1, CmdText("IDS_CMD_ATTR_HEADER_ATTR"),
                     CmdText("IDS_CMD_ATTR_HEADER_DATA"));
  list.SetVSDotNetLook(TRUE);
  list.EnableScrollBar(1, 0);
}

void ResetAttrGroups(CPropList& list, std::initializer_list<const char*> groupKeys) {
  list.RemoveAll();
  list.SetKey(0);
  for (const char* key : groupKeys) list.AddGroupItem(CmdText(key));
}

void CloseAttrOwner(CWnd* pOwner) {
  if (pOwner && pOwner->m_hWnd) pOwner->PostMessage(WM_CLOSE);
}
