// What the files of the regular section page share: control ids by row, presets,
// pictures and the orders of the size rows (CCMSectPageAids.h: what every page shares).
#pragma once
#include "afx/CString.h"
#include "properties/CCMSectPageAids.h"
#include "res/resource.h"

namespace SectRegPage {

using namespace SectPage;  // what every page of the editor shares

inline const char* const kInvalidShape = "IDS_CMD_SECT_Err_Invalid_SecShape";

inline const UINT kTitleIDs[] = {IDC_SECT_REG_TITLE1, IDC_SECT_REG_TITLE2, IDC_SECT_REG_TITLE3,
                                 IDC_SECT_REG_TITLE4, IDC_SECT_REG_TITLE5, IDC_SECT_REG_TITLE6,
                                 IDC_SECT_REG_TITLE7, IDC_SECT_REG_TITLE8};
inline const UINT kEditIDs[] = {IDC_SECT_REG_SIZE1, IDC_SECT_REG_SIZE2, IDC_SECT_REG_SIZE3,
                                IDC_SECT_REG_SIZE4, IDC_SECT_REG_SIZE5, IDC_SECT_REG_SIZE6,
                                IDC_SECT_REG_SIZE7, IDC_SECT_REG_SIZE8};
inline const UINT kUnitIDs[] = {IDC_SECT_REG_UNIT1, IDC_SECT_REG_UNIT2, IDC_SECT_REG_UNIT3,
                                IDC_SECT_REG_UNIT4, IDC_SECT_REG_UNIT5, IDC_SECT_REG_UNIT6,
                                IDC_SECT_REG_UNIT7, IDC_SECT_REG_UNIT8};
inline const UINT kCutGroup[] = {IDC_SECT_REG_CUT_FRAME, IDC_SECT_REG_CUT_LABEL, IDC_SECT_REG_CUT_FLAME,
                                 IDC_SECT_REG_CUT_SHEAR};

// The rectangles the preset box offers (concrete only): the text it shows, which names the
// section, and the two sizes (m) in the order the text writes them.
struct Preset {
  const char* text;
  double first;   // dSize[1]
  double second;  // dSize[0]
};
inline const Preset kPresets[] = {{"1000x1000", 1.0, 1.0}, {"700x700", 0.7, 0.7}, {"300x500", 0.3, 0.5}};

// The shape pictures of the page by shape index 0 to 11: concrete, steel.
inline const UINT kPictures[2][12] = {
    {14239, 14176, 14235, 14238, 14240, 14241, 17443, 14180, 14233, 14234, 14173, 14237},
    {14248, 14246, 14243, 14247, 14244, 14245, 14242, 14251, 14249, 14250, 14173, 14227},
};

// Size rows (0-based) from top to bottom, by page and shape.
struct SRowOrder {
  int nMatlKind;         // 0: any page
  const char* codes[9];  // empty list: the page's other shapes
  int order[8];
};
inline const SRowOrder kRowOrders[] = {
    {1, {"H", "T", "L", "CR"}, {2, 0, 1, 3, 4, 5, 6, 7}},
    {1, {"P"}, {0, 1, 2, 3, 4, 5, 6, 7}},
    {1, {}, {1, 0, 2, 3, 4, 5, 6, 7}},
    {2, {"H", "T", "C", "P", "L", "SB", "2C", "2L"}, {0, 1, 2, 3, 4, 5, 6, 7}},
    {2, {"B"}, {0, 1, 2, 3, 5, 4, 6, 7}},
    {2, {}, {1, 0, 2, 3, 4, 5, 6, 7}},
};
inline const int kInitialOrder[8] = {1, 0, 2, 3, 4, 5, 6, 7};

inline const int* RowOrderOf(int nMatlKind, const CString& code) {
  for (const SRowOrder& r : kRowOrders) {
    if (r.nMatlKind != nMatlKind) continue;
    if (!r.codes[0]) return r.order;
    for (const char* const* c = r.codes; *c; ++c)
      if (code == *c) return r.order;
  }
  return kInitialOrder;
}

}  // namespace SectRegPage
