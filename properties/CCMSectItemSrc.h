// The section editor's page of steel-reinforced-concrete sections (iType 2, material kind
// 3): a concrete outline with a steel section in it, or, for "RH2T", two steel sections.
//
// The page offers the fourteen SRC shapes of the section-shape catalogue with their sizing
// pictures, the concrete outline's sizes (BaseB), and the steel part (BaseA) either typed
// (User) or taken from a steel-section database: one profile list and six size rows, or for
// "RH2T" two profile lists and eight size rows in a group that takes the same place. It
// attaches a composite ("SRC") material, picked in the composite material dialog or, when
// the section has none, the one the story data assign, else the model's first (with a
// warning). The material the section holds follows its record while the page is open: a
// renumber elsewhere moves it; one deleted elsewhere counts as none (a new material taking
// its number never counts as it) until an undo brings it back. The preview draws the working record after every change.
//
// Sizes are shown in the current length unit ("%g") and read back in it. The size edits
// the user can type into (the concrete sizes the shape has, the steel sizes of the steel
// group shown when the steel is typed) are number fields (see CCMSectItemBase): a size
// left alone keeps its stored value bit for bit; hidden and unused size edits are
// disabled and neither read nor listed. A box-steel shape (RBO, RBC, CBO, CBC, EBC) keeps its fifth steel
// size in dSize[5] with dSize[4] 0. A profile list that selects a profile by itself (an
// empty or partial profile name matching an entry) makes the page take that profile's
// sizes, as choosing it would. The name follows a chosen profile while it is empty or names
// a profile of the chosen database; for "RH2T" the H's, not the tees'. The tee list offers
// the database's tees and those split from its rolled H's (CCMSectTeeList.h), and a tee
// chosen shows its sizes.
//
// The page reads its controls over the record it holds (only a record of another kind is
// replaced, by a new SRC record that keeps its name), so the second part and the fields no
// page shows survive an edit; it saves through the page base (number checks, the scale
// factors written in the same undo step as the section, and only with it).
#pragma once
#include "afx/CButton.h"
#include "afx/CComboBox.h"
#include "afx/CComboBoxEx.h"
#include "afx/CEdit.h"
#include "afx/CStatic.h"
#include "common/CCmdHeldItems.h"
#include "common/CCmdUpdateDispatch.h"
#include "db/CClassMatl.h"
#include "db/CSectDB.h"
#include "db/CTextUnit.h"
#include "properties/CCMSectItemBase.h"
#include "properties/CCMSizeEdit.h"
#include "ui/CCobxAutoFill.h"
#include "ui/CDBUpdateConnector.h"

struct T_MATL_D;

class CCMSectItemSrc : public CCMSectItemBase, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CCMSectItemSrc)

 public:
  explicit CCMSectItemSrc(CWnd* pParent = nullptr);
  ~CCMSectItemSrc() override;

  enum { STEEL_ROWS = 6, TWO_ROWS = 8, CONC_ROWS = 2 };
  // Steel modes: one steel section, two ("RH2T"), no steel controls.
  enum { STEEL_SINGLE = 1, STEEL_TWO = 2, STEEL_NONE = 3 };

  // The editor's page of kind 3, on the heap.
  static CCMSectItemBase* NewPage(int nKind);

  BOOL SaveData() override;
  int OnParentOK() override;
  int OnParentApply() override;
  void OnParentCalc() override;
  int Dlg2Data() override;

  int GetSteelMode() const { return m_nSteelMode; }

 protected:
  BOOL OnInitDialog() override;
  void NewRecord() override;
  void FillControls() override { Data2Dlg(); }
  void BindFields() override;
  // The size check and computation, the steel part's scale factors kept.
  BOOL CheckAndCalc() override;

  void OnSelChangeShape();
  void OnDBChanged();
  void OnSourceClicked();
  void OnSelChangeProfile();
  void OnSelChangeProfile1();
  void OnSelChangeProfile2();
  void OnConcSizeChanged(UINT nID);
  // A size edit of either steel group.
  void OnSteelSizeChanged(UINT nID);
  void OnNameChanged();
  void OnNameSetFocus();
  void OnUpdateName();
  void OnDefineSrcMatl();

 private:
  void InitControls();
  void ArrangeSteelGroups();
  void ShowSteelGroup(int nMode);
  void Data2Dlg();
  // The steel group's profile lists and sizes, as the steel mode has them.
  void ShowSteelPart();
  // Whether the database has profiles of the shape's steel (both steels of "RH2T").
  BOOL SteelOffered() const;
  void FillProfileList();
  void FillTwoProfileLists();
  // The size rows of the steel group shown: titles, presets, enabled for typed sizes.
  void ShowSteelSizes();
  void ShowConcreteSizes();
  void ShowPicture();
  void LoadProfile(const CString& strProfile);
  void LoadTwoProfile(int nWhich, const CString& strProfile);
  void FollowName(const CString& strProfile);
  void Repaint();
  // The composite material the section takes: its own when it names an "SRC" material,
  // else the one the story data assign, else the model's first (told). 0 when the model
  // has none (told).
  UINT ChooseSrcMatl(T_MATL_D& matl);
  // The composite material the section holds follows its record: a renumber elsewhere
  // moves it; one that went is the section's no more (a new material taking its number
  // is not), until an undo brings it back.
  void OnDBUpdate(const DB_CDataBase& db) override;
  CCmdHeldItems<int> m_srcMatl = CCmdHeldItems<int>::Of<CClassMatl>();
  CCmdUpdateDispatch m_dispatch;

  BOOL IsDBRadio() const;
  CString ChosenDBName() const;
  int ShapeIndex() const;
  BOOL IsBoxSteel() const;
  // The steel size a steel row (0-based) shows: a box's fifth row is dSize[5].
  int SteelSlot(int nRow) const;

  // The size rows of a steel group: the six of one steel section, each with its unit
  // label, or the eight of "RH2T" beside the group's one unit label.
  struct SteelRows {
    CStatic* titles;
    CCMSizeEdit* edits;
    CTextUnit* units;  // NULL: the group's one label
    double* sizes;
    const UINT* editIDs;
    int count;
  };
  // The rows of the group the steel mode shows: the two-steel group's in that mode, else
  // the single group's.
  SteelRows ShownSteelRows();

  CCobxAutoFill m_cbProfile2;
  CCobxAutoFill m_cbProfile1;
  CButton m_chkBuiltUp;
  CEdit m_editPc;
  CEdit m_editPs;
  CEdit m_editDsDc;
  CEdit m_editEsEc;
  CComboBox m_cbOffset;
  CCobxAutoFill m_cbProfile;
  CComboBox m_cbDBName;
  CComboBoxEx m_cbShape;
  CStatic m_stPicture;
  CStatic m_aConcTitle[CONC_ROWS];
  CCMSizeEdit m_aConcEdit[CONC_ROWS];
  double m_aConcSize[CONC_ROWS];  // what each size edit stands for (m), bound to it
  CTextUnit m_aConcUnit[CONC_ROWS];
  CStatic m_aTitle[STEEL_ROWS];
  CCMSizeEdit m_aEdit[STEEL_ROWS];
  double m_aSize[STEEL_ROWS];
  CTextUnit m_aUnit[STEEL_ROWS];
  CStatic m_aTwoTitle[TWO_ROWS];
  CCMSizeEdit m_aTwoEdit[TWO_ROWS];
  double m_aTwoSize[TWO_ROWS];
  CTextUnit m_twoUnit;

  CUIntArray m_aSourceIDs;
  CUIntArray m_aConvIDs;
  CUIntArray m_aSteelIDs;
  CUIntArray m_aSingleIDs;
  CUIntArray m_aTwoIDs;
  int m_nSteelMode;
  CSectDB* m_pSectDB;
  CString m_strDBChoice;  // the source the user chose: a database name, or empty for typed sizes
  int m_bNameFollows;
  int m_bFilling;  // the page is writing its controls: their notifications change nothing

  DECLARE_MESSAGE_MAP()
};
