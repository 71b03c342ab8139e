// The module's texts of member types: one table of the text key of each member-type code
// that the module's lists and grids name (the member-load grid and lists, the project
// status), and a slab's shown type by its kind (roof, stair slab, stair landing).
//
// The database names member types its own way ("IDS_MEMB_TYPE_<code>",
// CClassMemb::GetMembTypeName): those are the texts of the member-type lists it fills and
// of the attribute record's type text. The module's dialogs name eight codes with keys of
// their own ("IDS_CMD_MEMB_TYPE_*"), which this table holds; a code not in it has no text
// here (the member-load dialog hands over names of these eight codes only).
#pragma once
#include "afx/CString.h"
#include "db/MembType.h"

namespace CmdMembTypeText {

struct Entry {
  int type;
  const char* key;
};
inline constexpr Entry kEntries[] = {
    {MembType::Point, "IDS_CMD_MEMB_TYPE_PONT"}, {MembType::Column, "IDS_CMD_MEMB_TYPE_COLM"},
    {MembType::Line, "IDS_CMD_MEMB_TYPE_LINE"},  {MembType::Beam, "IDS_CMD_MEMB_TYPE_BEAM"},
    {MembType::Wall, "IDS_CMD_MEMB_TYPE_WALL"},  {MembType::Lintel, "IDS_CMD_MEMB_TYPE_LINTEL"},
    {MembType::Area, "IDS_CMD_MEMB_TYPE_AREA"},  {MembType::Slab, "IDS_CMD_MEMB_TYPE_SLAB"},
};

// The text key of the code; NULL for a code the table does not hold.
constexpr const char* Key(int type) {
  for (const Entry& e : kEntries)
    if (e.type == type) return e.key;
  return nullptr;
}

// The text of the code's key; empty for a code the table does not hold.
CString Text(int type);

// A slab's shown type by its kind (slot 2 of its design-type record, T_MBTP_D::SLAB_*):
// a roof "%s(%s)" of typeText and the roof's text; a stair slab the stair slab's text; a
// stair landing "%s(%s)" of the stair slab's and the landing's texts; any other kind
// typeText as it is.
CString SlabText(const CString& typeText, int slabKind);

}  // namespace CmdMembTypeText
