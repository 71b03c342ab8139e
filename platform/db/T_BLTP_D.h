// A beam load type: a leading word (0 for a new type), a name, the dead and live line loads
// along the beam (internal units, kN/m; loads, DB_CRange::Load) and a description. Names need
// not be unique, but each is given, as every name the user gives (DB_CNameRule), and at most
// kNameMax bytes long as the double-byte encoding counts them (the table refuses any other on
// a write; a model file written before the limit opens with a longer one kept as stored, to
// be shortened before it is written).
#pragma once
#include "db/DBField.h"

struct T_BLTP_D {
  UINT key = 0;
  int lead = 0;
  CString name;
  double dead = 0.0;
  double live = 0.0;
  CString desc;

  static const int unit[2];  // dead, live: line loads
  static constexpr bool kFreeName = true;  // free of the table's unique-name rule
  static constexpr int kNameMax = 63;
  // Whether the table takes the name: the rule of the name field.
  static BOOL IsGoodName(const CString& name);
  void Initialize() { *this = T_BLTP_D(); }
  static const DB_CRecordDesc& Desc();
};
