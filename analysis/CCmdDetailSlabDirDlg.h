// The mid-span reinforcement direction of slabs (modeless, one per document, template
// 14187): automatic, or an angle in degrees typed by the user, applied to the slabs
// selected in the current model view.
//
// Apply takes the selected members of type 301 from the current view (nothing without a
// view; in the analysis view, the selected elements standing for them) and writes one T_SDIR_D, the chosen mode and the edit's angle, to every one of
// them in one undoable transaction (CClassSdir::TR_Replace on the dialog's document), then
// sends command 33041 (redraw the views) to the main window. Refused, writing nothing, in
// this order: an angle the field does not take (its one message, the focus on it; in
// automatic mode only a number too big to hold); no slab among the selected members
// ("IDS_TM_No_Selected_Member"). A transaction the
// table refuses writes nothing and sends nothing; it is told (common/CCmdWrite.h).
//
// The angle is the window's number field: degrees, no unit kind, any finite real (an
// angle has no range of its own). It opens showing 0, the angle a first Apply stores
// when the user types nothing; Apply is its commit. In automatic mode the edit is disabled
// and the angle is stored as the edit holds it (what was typed when the field takes it, 0
// for a text that is no number): it means nothing to the slabs then.
//
// Close destroys the window. "按输入的方向输出结果" writes nothing, destroys the window as
// Close does, then posts command 34486 (output results in the given directions). The
// window keeps nothing between applications and does not follow database updates.
#pragma once
#include "common/CCmdNumberFields.h"
#include "ui/CDBDlgBase.h"

class CCmdDetailSlabDirDlg : public CDBDlgBase, public CCmdNumberFields {
  DECLARE_DYNAMIC(CCmdDetailSlabDirDlg)

 public:
  static constexpr UINT CMD_REDRAW = 33041;
  static constexpr UINT CMD_OUTPUT_IN_DIRECTIONS = 34486;

  explicit CCmdDetailSlabDirDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  // The Apply button's work: 1 when the directions were written.
  int ApplyToSelection();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void Data2Dlg();
  // Reads the mode; the angle into dAngle. 0 (after the field's message) when the user's
  // angle is one the field does not take.
  BOOL Dlg2Data(double& dAngle);
  void EnableAngle();
  void OnCmdDetailSlabDirType();
  void OnCmdApply();
  void OnCmdClose();
  void OnCmdRun();

 private:
  int m_nMode = 1;  // 0 automatic, 1 user input
  double m_dAngle = 0.0;  // the angle field's value (degrees)

  DECLARE_MESSAGE_MAP()
};
