// The import of wall-opening types from another model file. The caller constructs the
// dialog, hands it the other file's path (ImportFile, which reads that file's types once)
// and runs it; the dialog offers no file choice itself. The types read show on the left in
// file order as "NAME (W * H - S)"; the user moves the wanted ones to the right (">", "<",
// a double click, "全部" all, "无" none); both lists always keep file order.
//
// OK writes the types of the right list, in its order, in one transaction:
//   keep the numbers (the first radio): each type goes under its own key in the other
//     file, replacing the type of that key in this model;
//   renumber: the types take the keys from the start number upward in the right list's
//     order, passing over keys this model already uses (nothing is replaced). The start
//     number is a number field (CCmdNumberFields): a whole number from 1 to DB_MAX_KEY,
//     else refused with the field's one message; from it every type to add must find its
//     key within the key range, else "IDS_CMD_TWOP_Start_Number_Invalid". Either refusal
//     focuses and selects the start number and writes nothing. It starts as the table's
//     next free key and steps by the up-down control (the up arrow adds one to the
//     leading whole number of the text, the down arrow takes one off down to 1).
// A type's name is taken without the blanks around it (CCmdName). A chosen type whose name
// is blank, or that a type this model keeps has (one the write does not replace), or that
// another chosen type has too, cannot be imported: one message tells every such name, a
// line of "IDS_WG_CMD_Can_t_import_s_n" each, and nothing is written. So is a type that
// the file keeps with a value outside its field's range: its line names the type, the
// field, the value and what the field accepts (common/CmdImportRefusal.h).
// A write the database refuses is told (common/CCmdWrite.h) and leaves the dialog open with
// both lists as they were. A file
// ImportFile could not read is told when the dialog opens ("IDS_CMD_TWOP_Cannot_Read_File_s"
// with the path, and on a line of its own why, in the model open's words: the table, field
// and value of a damage, the table or column the file lacks; CClassTwop::GetListFromFile),
// and the dialog closes with nothing to choose from. A file read with changes (a column it
// lacks filled in with its default, a name mended, a value kept as stored) is told as the
// dialog opens, in the open's words.
#pragma once
#include "afx/CArray.h"
#include "afx/CEdit.h"
#include "afx/CListCtrl.h"
#include "afx/CSpinButtonCtrl.h"
#include "common/CCmdNumberFields.h"
#include "db/T_TWOP_D.h"
#include "ui/CDlgMove.h"

class CClassTwop;
class CDBDoc;
class CMDBCtrl;

class CModelPropTwopImport : public CDlgMove, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelPropTwopImport)

 public:
  explicit CModelPropTwopImport(CWnd* pParent = nullptr);

  // Reads the types of the model file at the path; the table's result (0: not read).
  int ImportFile(const char* pszPath);
  // The row text of a type; the key is not used.
  CString GetTwopString(UINT key, const T_TWOP_D& rec) const;
  void InitList();

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnChooseAll();
  void OnChooseNone();
  void OnMoveLeft();
  void OnMoveRight();
  void OnNumbering();
  void OnDeltaposStart(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDblclkLeft(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDblclkRight(NMHDR* pNMHDR, LRESULT* pResult);

 private:
  // 1 when every type of recs (to go under keys) may join the model's types, by its name and
  // its values; else 0, told.
  BOOL Importable(const CClassTwop& twop, const CUIntArray& keys, const CArray<T_TWOP_D>& recs);
  // Empties the list and fills it with every type read, in file order.
  void FillAll(CListCtrl& list);
  void EnableStart();

  CDBDoc* m_pDoc;
  CMDBCtrl* m_pMDB;
  CUIntArray m_keys;
  CArray<T_TWOP_D> m_recs;
  CListCtrl m_listLeft;
  CListCtrl m_listRight;
  int m_nNumbering = 0;
  CEdit m_editStart;
  UINT m_nStart = 1;  // the start number, bound to its edit
  CSpinButtonCtrl m_spinStart;
  int m_nImported = -1;  // -1 no file handed in, else ImportFile's result
  CString m_strPath;
  CString m_strReason;  // what the open told of the file (GetListFromFile)

  DECLARE_MESSAGE_MAP()
};
