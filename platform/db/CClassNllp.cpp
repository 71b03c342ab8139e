/*
 * Describes the link-property and link records, and converts each nonlinear sub-record to and from
 * a fixed block of doubles. ToBlock and FromBlock of each sub-record must use the same slot order.
 * Initialize resets a property to all-'0' flag texts and gives every DOF a block holding a default
 * VD sub-record. Flag texts are checked character by character, and the name of the first bad
 * field is reported for damaged records.
 */
#include "db/CClassNllp.h"

#include "db/DB_CTableRegistry.h"
#include "db/NllpRules.h"

CClassNllp::CClassNllp() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassNllp);
CClassNlnk::CClassNlnk() : DB_CTable(m_nClassID) {}
DB_REGISTER_TABLE(CClassNlnk);

namespace {
// The first n slots of a block, from or into the sub-record's values in order.
void Put(T_NLLP_BLOCK& b, std::initializer_list<double> values) {
  int i = 0;
  // Values fill the slots from 0 in order; slots past the last value are left as they were.
  for (double v : values) b.v[i++] = v;
}
}  // namespace

const DB_CRecordDesc& T_NLLP_BLOCK::Desc() {
  static const DB_CRecordDesc d("NLBK", 0, {DBField<&T_NLLP_BLOCK::v>("v")});
  return d;
}

// The integer model is stored as a double in slot 5; FromBlock truncates it back to int.
void T_NLLP_VD::ToBlock(T_NLLP_BLOCK& b) const { Put(b, {kd, Cd, s, kb, V0, (double)model}); }
void T_NLLP_VD::FromBlock(const T_NLLP_BLOCK& b) {
  // This order must match ToBlock: kd, Cd, s, kb and V0 in slots 0 to 4.
  kd = b.v[0], Cd = b.v[1], s = b.v[2], kb = b.v[3], V0 = b.v[4];
  model = (int)b.v[5];
}
void T_NLLP_GAP::ToBlock(T_NLLP_BLOCK& b) const { Put(b, {k, o}); }
void T_NLLP_GAP::FromBlock(const T_NLLP_BLOCK& b) { k = b.v[0], o = b.v[1]; }
void T_NLLP_HOOK::ToBlock(T_NLLP_BLOCK& b) const { Put(b, {k, o}); }
void T_NLLP_HOOK::FromBlock(const T_NLLP_BLOCK& b) { k = b.v[0], o = b.v[1]; }
// The block parameter is named blk here because b is one of HS's own fields.
void T_NLLP_HS::ToBlock(T_NLLP_BLOCK& blk) const { Put(blk, {k, Fy, r, s, a, b}); }
void T_NLLP_HS::FromBlock(const T_NLLP_BLOCK& blk) {
  k = blk.v[0], Fy = blk.v[1], r = blk.v[2], s = blk.v[3], a = blk.v[4], b = blk.v[5];
}
void T_NLLP_LRBI::ToBlock(T_NLLP_BLOCK& blk) const { Put(blk, {k, Fy, r, a, b}); }
void T_NLLP_LRBI::FromBlock(const T_NLLP_BLOCK& blk) {
  k = blk.v[0], Fy = blk.v[1], r = blk.v[2], a = blk.v[3], b = blk.v[4];
}
void T_NLLP_FPSI::ToBlock(T_NLLP_BLOCK& blk) const { Put(blk, {k, us, uf, r, R, a, b}); }
void T_NLLP_FPSI::FromBlock(const T_NLLP_BLOCK& blk) {
  k = blk.v[0], us = blk.v[1], uf = blk.v[2], r = blk.v[3], R = blk.v[4], a = blk.v[5], b = blk.v[6];
}

void T_NLLP_D::Initialize() {
  key = 0;
  lead = 0;
  name.Empty();
  forceType = 0;
  // Each text gets one '0' per DOF, followed by the terminator at index NLLP_DOF_COUNT, which is
  // what UnsoundFlags demands.
  for (char* flags : {linFlags, nlFlags}) {
    for (int i = 0; i < NLLP_DOF_COUNT; ++i) flags[i] = '0';
    flags[NLLP_DOF_COUNT] = '\0';
  }
  for (int i = 0; i < NLLP_DOF_COUNT; ++i) {
    stiff[i] = 0.0;
    damp[i] = 0.0;
    // The block is reset before VD writes into it, so the slots beyond VD's six are those of a
    // fresh block.
    blk[i] = T_NLLP_BLOCK();
    T_NLLP_VD().ToBlock(blk[i]);
  }
  shearLoc = 0;
  // 0.5 lies inside the Fraction range that Desc sets for both fields.
  dyDist = dzDist = 0.5;
  weight = mass = 0.0;
  useMass = 0;
  desc.Empty();
  appType = 0;
  elemType = 0;
}

// UnsoundFlags returns an empty text only when both flag fields pass.
BOOL T_NLLP_D::HasSoundFlags() const { return *UnsoundFlags() == '\0'; }

const char* T_NLLP_D::UnsoundFlags() const {
  const struct {
    const char* flags;
    const char* path;
  } texts[] = {{linFlags, "linFlags"}, {nlFlags, "nlFlags"}};
  for (const auto& t : texts) {
    for (int i = 0; i < NLLP_DOF_COUNT; ++i)
      if (t.flags[i] != '0' && t.flags[i] != '1') return t.path;
    // The terminator must sit exactly at index NLLP_DOF_COUNT; a text that runs on past the DOF
    // count is rejected.
    if (t.flags[NLLP_DOF_COUNT] != '\0') return t.path;
  }
  return "";
}

const DB_CRecordDesc& T_NLLP_D::Desc() {
  using R = T_NLLP_D;
  static const DB_CRecordDesc d("NLLP", DB_CLASS_NLLP, {
      DBField<&R::lead>("lead"),
      DBField<&R::name>("name").Name(),
      DBField<&R::forceType>("forceType"),
      DBField<&R::linFlags>("linFlags"),
      DBField<&R::stiff>("stiff").Range(DB_CRange::NonNegative()),
      DBField<&R::nlFlags>("nlFlags"),
      DBField<&R::blk>("blk").RangeBy(&NllpBlockRule),
      DBField<&R::shearLoc>("shearLoc"),
      DBField<&R::dyDist>("dyDist").Range(DB_CRange::Fraction()),
      DBField<&R::dzDist>("dzDist").Range(DB_CRange::Fraction()),
      DBField<&R::weight>("weight").Range(DB_CRange::NonNegative()),
      DBField<&R::mass>("mass").Range(DB_CRange::NonNegative()),
      DBField<&R::useMass>("useMass"),
      DBField<&R::desc>("desc"),
      DBField<&R::appType>("appType"),
      DBField<&R::elemType>("elemType"),
      DBField<&R::damp>("damp").Range(DB_CRange::NonNegative()),
  });
  return d;
}

const DB_CRecordDesc& T_NLNK_D::Desc() {
  static const DB_CRecordDesc d("NLNK", DB_CLASS_NLNK, {
      DBField<&T_NLNK_D::pt1>("pt1").Refers(DB_CLASS_PONT, DB_REF_REFUSE, true),
      DBField<&T_NLNK_D::pt2>("pt2").Refers(DB_CLASS_PONT, DB_REF_REFUSE, true),
      DBField<&T_NLNK_D::nllp>("nllp").Refers(DB_CLASS_NLLP, DB_REF_REFUSE, true),
  });
  return d;
}
