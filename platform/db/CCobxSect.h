// The sections of the model, by name in sequence order, item data the key; the first one
// is selected while no choice was made in the model shown (CCobxDBBase: a section chosen
// that goes leaves no choice).
#pragma once
#include "db/CCobxDBBase.h"

class CCobxSect : public CCobxDBBase {
  DECLARE_DYNAMIC(CCobxSect)

 public:
  CCobxSect() = default;
  // The selected section's key; 0 when none is selected.
  UINT GetSelectedSect() const;

 protected:
  void FillItems(CDBDoc& doc, Items& items) override;
  BOOL WatchesClass(UINT nClassID) const override;
  BOOL SelectsFirstItem() const override { return TRUE; }
};
