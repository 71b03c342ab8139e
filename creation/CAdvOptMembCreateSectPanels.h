// The creation option panels of members made with a section: columns, beams, walls and
// braces. Beside the shared rows they show the material kind and shape picture of the
// section the application is about to use, and take the orientation (a Beta angle, or
// for columns and braces either a Beta angle or a reference point), the wall's transfer
// flag and the position of the brace's i-end.
//
// The Beta angle is a number field (degrees, any finite value): its combo shows it and
// reads it back when the options are read. The reference point is three coordinates in the
// current length unit (its unit label shows it), read when the user changed them, handed
// over in internal units. Both are read when the options are read and on Return in them.
// A text that is no number (letters, nothing), or no position made of numbers, leaves the
// value as it was without a word, and the options are handed over all the same. A number
// the field cannot take (an angle beyond a full turn either way, a coordinate a point
// cannot have, one too big to hold) is refused with the field's one message, the focus on
// it, and the options are not handed over (GetOptDlgData 0). The value of the direction
// mode not shown keeps what was read last. The brace's tension-only box and gap edit are disabled: the panel hands over
// tension-only 0 and gap 0.
#pragma once
#include "common/CCmdNumberFields.h"
#include "common/CCmdPositionText.h"
#include "creation/CAdvOptMembCreateDlg.h"
#include "db/CTextUnit.h"
#include "db/T_PONT_D.h"
#include "view/CMouseEdit2.h"

// Adds the section's material kind and picture, and the options of these four panels.
class CAdvOptMembCreateSectDlg : public CAdvOptMembCreateDlg, public CCmdNumberFields {
 public:
  struct SectOptions {
    int nDirMode = 0;
    double dBeta = 0.0;
    double dRefX = 0.0, dRefY = 0.0, dRefZ = 0.0;
    int nTransfer = 0;
    int nIEnd = 2;
    int nTension = 0;
    double dGap = 0.0;
  };
  // What the panel takes beyond the shared rows.
  enum Kind { COLUMN, BEAM, WALL, BRACE };

  CAdvOptMembCreateSectDlg(const Traits& traits, Kind kind);

  // 1: the options read (a text that is no angle or position leaves its value); 0 after
  // the refusal of a number the angle or the point cannot take.
  int Dlg2Data() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  int WriteOptions(T_ADVOPT_DLG_COMMON_DATA* common, PARAM_MPROP* prop) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnPrepare() override;
  void Data2Dlg() override;
  void UpdateCtrlState() override;
  // The unit system changed: the reference point too (CCmdPositionText::Follow).
  void OnUnitsChanged(const CUnitCtrl& before) override {
    CAdvOptMembCreateDlg::OnUnitsChanged(before);
    m_refText.Follow(m_editRef, before);
  }
  void OnDirection() { UpdateCtrlState(); }
  // Return in the reference point's edit: the point is read (a refusal told now).
  LRESULT OnRefEnter(WPARAM wParam, LPARAM lParam);
  bool HasDirection() const { return m_kind == COLUMN || m_kind == BRACE; }
  // The reference point: the stored one while the user has not typed there, else the typed
  // text, each coordinate one a point's coordinate takes in the current length unit; a
  // text that is no position of numbers leaves it as it was; 0 after the refusal of one
  // whose number a point cannot take.
  BOOL ReadRefPoint();
  // The angle or the reference point, whichever the direction shows; 0 after a refusal.
  BOOL ReadDirection();
  // The Beta combo of the panel.
  int BetaId() const;

  Kind m_kind;
  SectOptions m_sect;
  CMouseEdit2 m_editRef;
  CCmdPositionText m_refText{CCmdNumberRule::Of<T_PONT_D>("x", "%g")};
  CTextUnit m_unitRef;
  CUIntArray m_dirIds;
  CUIntArray m_betaIds;
  CUIntArray m_refIds;

  DECLARE_MESSAGE_MAP()
};

class CAdvOptMembCreateColumnDlg : public CAdvOptMembCreateSectDlg {
 public:
  CAdvOptMembCreateColumnDlg();
};

class CAdvOptMembCreateBeamDlg : public CAdvOptMembCreateSectDlg {
 public:
  CAdvOptMembCreateBeamDlg();
};

class CAdvOptMembCreateWallDlg : public CAdvOptMembCreateSectDlg {
 public:
  CAdvOptMembCreateWallDlg();
};

class CAdvOptMembCreateBrTrDlg : public CAdvOptMembCreateSectDlg {
 public:
  CAdvOptMembCreateBrTrDlg();
};
