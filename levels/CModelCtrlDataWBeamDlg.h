// Wall openings and coupling beams: which openings the analysis ignores, which get no
// boundary elements, and from which span-to-depth ratio a coupling beam is designed as a
// frame beam. It edits the group it is given (the model control dialog's working copy) and
// writes nothing to the model: OK (14374) reads the controls into the group, Cancel (14377)
// leaves it as it was. The four sizes (lengths 0 or above, in the current length unit) and
// the ratio are number fields (CCmdNumberFields, the group's declarations): a changed text
// its field does not take is refused with the field's one message, the focus on it, and
// the dialog stays open; a value left alone keeps every bit. The ratio is read also while
// its check is clear (its edit disabled): OK stores the ratio shown.
#pragma once
#include "common/CCmdNumberFields.h"
#include "db/CTextUnit.h"
#include "db/T_MCTL_D.h"
#include "ui/CDlgMove.h"

class CModelCtrlDataWBeamDlg : public CDlgMove, public CCmdNumberFields {
  DECLARE_DYNAMIC(CModelCtrlDataWBeamDlg)

 public:
  explicit CModelCtrlDataWBeamDlg(T_MCTL_WALLOPEN* pGroup, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnClickFrameBeam();
  void OnClickOk();
  void OnClickCancel();
  void EnableRatio();

 private:
  enum { SIZE_COUNT = 4 };
  T_MCTL_WALLOPEN* m_pGroup;
  T_MCTL_WALLOPEN m_open;  // the values the edits show, read on OK
  CTextUnit m_textSize[SIZE_COUNT];

  DECLARE_MESSAGE_MAP()
};
