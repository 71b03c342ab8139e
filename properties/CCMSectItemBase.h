// The base of the section editor's pages (CCMSectItemDlg). Each page holds its own working
// copy of a section record, shows it in its controls and a preview, and writes it to the
// section table itself; a page answers OnParentOK (save), OnParentApply (save, then go on
// with the next edit), OnParentCalc (the property table) and Dlg2Data (controls to record,
// 0 once the page told the user what is missing), through the shared steps below.
//
// Rules every page keeps:
// - A save writes the section under the number edit's key: edit mode modifies the section
//   from its old key to that key, add mode adds it. The number edit and the size edits a
//   page binds (BindSize) are number fields (CCmdNumberFields): the number a whole number
//   from 1 to INT_MAX (the keys "%d" shows back; a decimal number keeps its whole part,
//   2.7 naming 2), a size a length in the current length unit from 0 up to the model's
//   extent, as the record's size field declares (SizeRule). A page reads them first of all
//   (ReadEdits): a changed text its field does not take (a negative size) gets the field's
//   one message, which names the size, and the focus, and the page writes nothing; a field
//   left alone keeps its value bit for bit. A size of 0 the shape needs is the size
//   check's to refuse (below). A key another section holds (in add mode
//   too, where the add would replace it), and in edit mode a new key for a section
//   members are made of, write nothing: the user is told ("IDS_CMD_SECT_NUMBER_IN_USE_u",
//   "IDS_CMD_SECT_NUMBER_HELD_u") and the number edit takes the focus.
// - The name is kept without the blanks around it (CCmdName); a blank one writes nothing:
//   the user is told (CCmdName::kBlankKey) and the name edit takes the focus.
// - Sizes the size check refuses (a negative size always) or that cannot be computed write
//   nothing ("IDS_WG_CMD__ADDD__Error___Can_t_calculate_stiffness"); a page of typed values
//   has neither step. Where the reason is a size left as stored below 0 (kept from an
//   older model), the message names it and its value instead, and the user is taken to it.
// - Scale factors confirmed in the property table since the last save go with the section
//   (the six factors of its proper stiffness block) in one undo step, written only when
//   the section is; a refused save keeps them pending. They replace those six of the
//   section's stored factor record: its weight factor, which the table never shows, stays
//   as stored (the initial one for a section without factors). A renumbered section takes
//   its stored factors along.
// - Any other write the tables refuse is told once, in the table's words
//   (common/CCmdWrite.h): a section another window deleted while it was edited
//   ("IDS_CMD_SECT_GONE_u", its key), a name another section has; the editor stays open
//   with what was typed.
// - After an Apply, edit mode goes on under the new key; add mode under the table's next
//   free key, which every page not opened yet takes over when first shown (before the
//   given key, before the next free key).
// - The number edit is disabled while the page mode is non-zero.
// - Return and Escape go to the focused control: they neither confirm nor cancel.
#pragma once
#include "common/CCmdNumberFields.h"
#include "db/CDBDoc.h"
#include "db/SectRecord.h"
#include "properties/CCMSecViewWnd.h"
#include "ui/CDlgChild.h"

class CImageList;
class CBitmap;
class CComboBoxEx;
class CStatic;

class CCMSectItemBase : public CDlgChild, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCMSectItemBase)

 public:
  CCMSectItemBase(UINT nIDTemplate, CWnd* pParent);
  ~CCMSectItemBase() override;

  virtual int OnParentOK() = 0;
  virtual int OnParentApply() = 0;
  virtual void OnParentCalc() = 0;
  virtual int Dlg2Data() = 0;

  // Edit mode: old key = new key = key, the record copied, the modify flag set.
  void SetModifyData(UINT nKey, const T_SECT_D& sect);
  // Add mode under a given key.
  void SetSectID(UINT nKey);
  void SetMode(int nMode) { m_nMode = nMode; }

  UINT GetOldKey() const { return m_nOldKey; }
  UINT GetNewKey() const { return m_nNewKey; }
  // The key the page saves under next; a page already shown shows it in its number edit.
  void SetNewKey(UINT nKey);
  void SetOldKey(UINT nKey) { m_nOldKey = nKey; }
  BOOL IsModify() const { return m_bModify; }
  BOOL IsFactorsChanged() const { return m_bFactorsChanged; }
  const T_SECT_D& GetSect() const { return m_sect; }

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  // Binds the number edit, then the page's own fields (BindFields), once: a page's window
  // may be made again.
  BOOL OnInitDialog() override;
  virtual void BindFields() {}
  int SaveSection(UINT nNameID);
  // The message for a section whose sizes derive a value outside its field's range (path).
  CString DerivedRefusal(const std::string& path) const;
  int ApplySection(UINT nFocusID);
  void CalcSection();
  void InitPageCommon();

  // A new record of the page's kind (InitPageCommon in add mode).
  virtual void NewRecord() = 0;
  // Shows m_sect in the page's controls.
  virtual void FillControls() = 0;

  // Binds a size edit of the page to its shown value (a member of the page that outlives
  // OK) with the size rule ("%g"); the label is the title control.
  void BindSize(int nID, double& value, int nTitleID);

 public:
  // The rule of a size the section's size check judges: a length in the current length
  // unit, at most 10^6 m; what a shape takes below that (above 0, or 0 for a size that
  // stands for "as the other one" or "none") is the size check's, which refuses the
  // section with "IDS_WG_CMD__ADDD__Error___Can_t_calculate_stiffness". Shown in format.
  static CCmdNumberRule SizeRule(const char* format);

 protected:
  // The size check and computation of the record; 0 when either refuses, and for any
  // negative size whatever the shape's own check looks at. A page whose values are typed
  // answers 1 without either.
  virtual BOOL CheckAndCalc();
  BOOL HasNegativeSize() const;
  // Tells why CheckAndCalc refused: a size the user left as stored below 0 (kept from an
  // older model) by its label and value ("IDS_CMD_SECT_KEPT_SIZE_STOPS_CALC_s_s"), the
  // focus on it; else "IDS_WG_CMD__ADDD__Error___Can_t_calculate_stiffness". 0.
  BOOL RefuseCalc();
  // Before a save of a stored section: the display centre computed as the preview shows it,
  // and every field the user left (one the page holds as its computation of the stored
  // record gives it: a property derived from sizes not changed, a value an older model
  // kept) back at its stored value, so that a section saved as shown stores what it held.
  // Whether the scale factors are to be written: confirmed in the property table and other
  // than the factor record the table showed.
  BOOL KeepWhatTheUserLeft();
  // Fills a shape list from the section-shape catalogue's kind (CCMSectInfo): each shape's
  // 25 x 25 picture (into a new image list that replaces the page's), name, and its shape
  // index as item data; item 0 selected. When the catalogue fails the list is left as it was.
  void FillShapeCombo(CComboBoxEx& cb, UINT nKind);
  // Shows bitmap nID of the module's resources on a picture control (the page keeps the
  // bitmap and deletes the one shown before); nID 0 clears the picture. A bitmap that
  // cannot be loaded leaves the picture as it was (0).
  BOOL SetPicture(CStatic& st, UINT nID);

  CDBDoc* m_pDoc;
  CMDBCtrl* m_pMDB;
  CImageList* m_pImageList;
  CBitmap* m_pBitmap;
  CCMSecViewWnd m_wndView;
  int m_bInitialized;
  int m_bModify;
  int m_bFactorsChanged;
  UINT m_nOldKey;
  UINT m_nNewKey;
  int m_nMode;
  int m_bSectID;
  UINT m_nSectID;
  T_SECT_D m_sect;

 private:
  int m_bBound;  // the number edit and the page's own fields are bound
};
