// The name edit of a group window (structure groups, boundary groups) follows the group it
// shows. A pick shows the chosen group's name; when a transaction renames that group (an
// undo, a redo, another window's write), the edit shows the new name, so that the window's
// Edit never writes back a name an undo gave back. Once the user types another text the
// text is theirs and stays; an edit that shows the group's name again (Edit wrote the typed
// text) follows the group from then on. A choice of another group, or none, ends it until
// the next pick.
#pragma once
#include "afx/AfxTypes.h"
#include "afx/CString.h"

class CEdit;

class CGroupNameFollow {
 public:
  // The edit shows name, the name of the group of key (0: no group).
  void Shown(UINT key, const CString& name) {
    m_key = key;
    m_name = name;
  }
  // After the window's list followed a transaction: key is the group the window shows now
  // (0: none) and name its name as stored.
  void Follow(CEdit& edit, UINT key, const CString& name);

 private:
  UINT m_key = 0;
  CString m_name;  // the group's name as the edit last showed it
};
