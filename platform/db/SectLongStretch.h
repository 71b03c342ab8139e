// Long uniform stretches of a body whose outline is much longer than it is wide, for the
// torsion solution (SectTorsion.h).
//
// Along a stretch of a body where no outline turns (every edge that spans it runs along
// it, no circle reaches into it), the Prandtl stress function does not change but within
// a few widths of its ends (h the body's width across): J is affine in the stretch's
// length L where the body is solid across it (the ends settle as exp(-pi s / h)), and
// affine plus a term in 1 / L where a hole (a closed cell) crosses it, its stress constant
// being set round the whole cell, ends included (Bredt: (a L + b)^2 / (c L + d)).
// A stretch longer than kSectLongStretch widths is drawn s = kSectStretchShort widths
// long, and J comes from the mesh of that drawing (J0) and of drawings with one stretch
// at a time 2 s long (J2), and 4 s long where a void (a hole of negative weight) spans it
// (J4): each stretch adds a L, or a L + g / L where hollow, fitted to the drawings, less
// what it adds at s:
//   D2 = J2 - J0, D4 = J4 - J0; solid: a = D2 / s, g = 0;
//   hollow: a = (D4 - 1.5 D2) / (1.5 s), g = 2 s (a s - D2);
//   J = J0 + sum of a (L - s) + g (1 / L - 1 / s).
// The mesh then never meets a body more than some tens of widths long, however long the
// section; the tests state the error against the mesh of the body as it is.
// At most kSectMostStretches stretches are drawn short (the longest); none where the body
// is not long.
#pragma once
#include <vector>

#include "db/SectGeom.h"

constexpr double kSectLongStretch = 10;
constexpr double kSectStretchShort = 2;
constexpr int kSectMostStretches = 3;

struct SectBodyPart;

// One drawing of the body: its regions (owned), with the moduli of the body's parts.
struct SectStretchDrawing {
  std::vector<SectModel> regions;
  std::vector<double> g;
};

// The body's long stretches: their lengths, whether a void spans each, and the drawings to
// solve (the first with every stretch short, then for each stretch one with it 2 times as
// long, and a second 4 times as long where hollow). False, and nothing drawn, when the
// body has no long stretch.
bool SectLongStretches(const std::vector<SectBodyPart>& body, std::vector<double>& lengths,
                       std::vector<bool>& hollow, std::vector<SectStretchDrawing>& drawings,
                       double& shortLength);
