// Member type codes of the building model: the type of a member (T_MEMB_D::type), of a
// member name (T_NAME_D::type), of a creation request to the modeller, and the item data
// of the member-type combos. The codes are stored in model files and written in
// scenarios: never renumber them.
//
// StairLanding and RoofSlab are request codes only: the modeller stores such a request
// as a Slab whose design-type record tells the kind. Line204, Line208, Area302 and
// Area305 are further kinds the model and the name kinds know, without a name of their
// own.
//
// The codes are ints wherever a record or an interface holds a type as an int: compare
// that int against these values (`type == MembType::Wall`, `case MembType::Beam:`).
// Element types of the analysis model (T_PMEMB_D::type) share some of these numbers but
// are codes of their own.
#pragma once

namespace MembType {
enum Code : int {
  Point = 100,
  Column = 101,
  Line = 200,  // line member
  Beam = 201,
  Wall = 202,
  Lintel = 203,
  Line204 = 204,
  SecondaryBeam = 205,
  Brace = 206,
  Line208 = 208,
  Area = 300,  // area member
  Slab = 301,
  Area302 = 302,
  Area305 = 305,
  StairSlab = 306,
  StairLanding = 307,  // request only
  RoofSlab = 308,      // request only
};
}  // namespace MembType
