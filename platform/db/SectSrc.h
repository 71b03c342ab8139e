// Steel-reinforced-concrete (SRC) sections: the steel part and the concrete placed as
// the outlines draw them, and the properties of the part and of the whole.
//
// The parts (outline frame, SectGeom.h):
// - the steel (BaseA) is its shape's outline; an H that names a rolled profile of the
//   steel database with the profile's sizes is the profile's rolled outline, root
//   fillets included (CSectDB::RolledOutline), and the steel alone then has the
//   properties the regular page gives that profile. "RH2T" adds two T's lying on their
//   sides, stems on the web faces and centred on the H's mid-height as in the combined
//   section "H2T"; its outer perimeter is that of the joined outline (the stem ends and
//   the web they cover are inside);
// - the concrete (BaseB) is the encasement less the steel, less the steel's interior for
//   an open shape ("..O"); for "EBC" and "EPC" only the interior. Its own torsion
//   constant is that of its region with the steel an empty hole.
//
// The whole section, converted to steel (iSrcConv 1) or to concrete (2), n = Es/Ec:
// - area, centroid, second moments, extreme fibres, elastic and plastic moduli: the
//   transformed section, the concrete counted 1/n times (converted to concrete, the steel
//   n times);
// - torsion constant: one bonded body (steel and concrete share the warping) solved by
//   the Saint-Venant problem over the section's own outline (SectTorsion.h), steel with
//   Gs and concrete with Gc, Gs/Gc = n (1 + Pc) / (1 + Ps) from the stored Poisson's
//   ratios; the stiffness over Gs (converted to concrete: over Gc);
// - weight area (AreaAux): the steel's area and the concrete's over Ds/Dc (to concrete:
//   the concrete's and the steel's times Ds/Dc).
// Steel too thin for the mesh: a steel plate thinner than the section's smaller side (the
// encasement's; a filled shape's own) over kSrcMeshThin would need elements its own
// thickness along it, for the concrete's own torsion constant (where it is a slot) and
// the bonded body's. The mesh is given it that thick instead, grown into the concrete
// from its outer faces (the shape drawn with the thicker sizes; where those would not make
// the shape, as a steel much smaller than its encasement, the steel's box that thick);
// in the bonded body the steel drawn takes Gc + (Gs - Gc) As / As', As' its area drawn,
// so that it carries the steel's share as the concrete it covers carries the rest. A
// slot grown so stands for the thinner one (a crack in the limit), the steel so for the
// plate it spreads: the tests state the error against the mesh of the plates as they are.
// The steel alone keeps its own sizes (SectShapes.h).
// Conventions kept as they were, one a line:
// - shear areas: the steel shape's plus the concrete outline's times its net share, weighted;
// - Q/b: the transformed area's first moment over the weighted width at the centroidal axis.
#pragma once
#include "db/SectGeom.h"

struct T_SECT_SECTION_D;

constexpr double kSrcMeshThin = 100;

// An SRC section placed as drawn: the steel part (with its hole empty) and the concrete,
// each with its formula properties. False for an unknown shape code.
bool SectBuildSrc(const T_SECT_SECTION_D& part, SectModel& steel, SectModel& concrete);

// Every computed property of an SRC section: the steel part (BaseA), the concrete
// (BaseB) and the whole (Stiff, Design). False when a part has no area or no bending
// stiffness, or the ratios give no positive shear modulus ratio.
bool SectCalcSrc(T_SECT_SECTION_D& part);
