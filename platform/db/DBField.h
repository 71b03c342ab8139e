// Field declarations of the database records. Each record type lists its fields once,
// in order (name, member, unit kind); that one list drives unit conversion, model files,
// dumps and reading a field by name. Nested records and fixed arrays are allowed:
//
//   const DB_CRecordDesc& T_GRND_D::Desc() {
//     static const DB_CRecordDesc d("GRND", CLASS_ID, {
//         DBField<&T_GRND_D::groundLevel>("groundLevel", UNIT_LENGTH),
//         DBField<&T_GRND_D::basementCount>("basementCount")});
//     return d;
//   }
//
// A CUIntArray member is one field holding a list of keys of any length (a member's
// points): dumped as "1,2,3" ("-" when empty), stored in model files as a blob of 32-bit
// unsigned integers. A CArray<double> member is likewise one field holding a list of reals
// (a wall's opening positions): dumped as "1.5,3" with %.15g ("-" when empty), stored as a
// blob of 64-bit IEEE doubles, finite like every real, never converted between units.
//
// The record's key is not a field: tables keep it beside the record (records that carry
// a `key` member have it kept equal to the table's key).
//
// References. A key field that names a record of another table says so once, here:
//   DBField<&T_CMLD_D::loadCase>("loadCase").Refers(DB_CLASS_STLD, DB_REF_REFUSE, true)
// (a key list names a record with each element). 0 is none (unless the reference is
// required) and the gap mark of point lists (4294967295) is no key. The database keeps
// each reference whole, in every write:
// - a record whose reference names no record (or none where one is required) is refused,
//   and a model file holding one does not open;
// - deleting or renumbering a referenced record follows the reference's rule: REFUSE, the
//   delete is refused while a record names it (with a message that names the record);
//   CASCADE, the record that names it goes with it, in the same transaction; RELEASE, the
//   key leaves the record that names it (a key list loses the element, a single key
//   becomes 0) and the record stays; REMOVE, for a key field of the entries of a list (a
//   fixed array of records, ended by its first empty entry or counted by a field of the
//   record beside it, CountedBy), the entry that names it leaves the list: the entries
//   after it move up one, the last slot becomes an empty entry, the count drops by one.
//   Such lists are written plainly (outside the undo steps): an undo or redo that takes
//   away or brings back the record an entry names takes the entry out or gives it back,
//   and keeps what was written plainly since, in the list and beside it (DB_ReplayOnto,
//   DB_GiveBackListEntries).
// A reference may accept some kinds of record only (Kinds: a story's concrete material
// names a concrete one): a write that gives the field a record of another kind is refused
// (a value kept as the replaced record holds it stays, as a range's does: a rule of input,
// which a model file may be older than), and so is a change of kind of a record named
// through such a field (DB_WRITE_KIND_HELD). A reference declared after model files held
// its field says so (ReleasedOnOpen): such a file's key that names nothing is released
// when it opens, and told, where any other reference's refuses the file.
// The kinds may follow the record that holds the field (KindsBy: a member's own material
// takes the kind its section takes).
// Every key field declares what it names: a field whose name or type reads as a key's
// and names nothing says so (NoKey); the analysis model's keys are declared and left
// to the code that builds them (Unguarded).
// A reference may also declare the records it names parts of the records that name them
// (Parts(): a member's curves and design type): a part goes with the last record that
// names it, in the same transaction.
// A record kept under the key of a record of another table (the data assigned to a
// member) declares that table as its owner (DB_CRecordDesc's keyOf): it goes with it.
#pragma once
#include <string>
#include <type_traits>
#include <vector>
#include "afx/AfxTypes.h"
#include "afx/CArray.h"
#include "afx/CString.h"

class CUnitCtrl;

enum DB_FIELD_TYPE { DBF_INT, DBF_UINT, DBF_DOUBLE, DBF_STRING, DBF_CHARS, DBF_RECORD, DBF_UINTLIST, DBF_REALLIST };

class DB_CDataBase;
struct DB_CRecordRule;
// The kinds of record a reference accepts, by the record that holds it (a member's own
// material: the kind its section takes), as DB_CRef::kinds bits; 0: every kind.
using DB_KindsFn = unsigned (*)(const DB_CDataBase& db, const void* rec);

// What the deletion of a referenced record does to the records that name it.
enum DB_REF_RULE : unsigned char { DB_REF_NONE = 0, DB_REF_REFUSE, DB_REF_CASCADE, DB_REF_RELEASE, DB_REF_REMOVE };

// A reference of a key field: the table it names (its class id), the rule, whether 0
// (none) is refused, and the kinds of record it accepts.
struct DB_CRef {
  unsigned classId = 0;
  DB_REF_RULE rule = DB_REF_NONE;
  bool required = false;
  bool parts = false;      // the records named go with the last record that names them
  bool releaseOnOpen = false;  // a model file's key that names nothing is released, told
  bool unguarded = false;  // declared, kept whole by the code that builds the records
  bool noKey = false;      // the name or type reads as a key's, but the field holds none
  unsigned kinds = 0;      // bit n: the field accepts records of kind n of the table named
                           // (DB_CRecordDesc::m_kindOf); 0: every kind
  DB_KindsFn kindsBy = nullptr;  // the kinds by the record that holds the field, in place of kinds
  // The database guards the reference (DB_RefFields).
  bool IsSet() const { return classId != 0 && !unguarded; }
  // The field says what it names, or that it names nothing.
  bool IsDeclared() const { return classId != 0 || noKey; }
  // Whether the field takes some kinds of record only (declared, or by the record).
  bool HasKinds() const { return kinds != 0 || kindsBy != nullptr; }
  // Whether a record of that kind may be named (-1: a kind the table does not know), by
  // the kind bits the field takes (0: every kind).
  static bool Accepts(unsigned bits, int kind) { return bits == 0 || (kind >= 0 && kind < 32 && (bits >> kind & 1u)); }
  bool Accepts(int kind) const { return Accepts(kinds, kind); }
};

struct DB_CRecordDesc;

// What a rule that the tables keep on every write is to a model file that breaks it
// (DB_CModelFile.h). Each rule says which it is where it is declared: a range with its
// field (DB_CRange::rule), the name rule with its field (all input), a table's own rules
// with the table (DB_CTable.h: all sound), the rules of every table in DB_RuleOf's list
// (DB_CFieldRules.cpp).
// - DB_RULE_INPUT: the rule guards what the user enters, and a file may be older than the
//   rule. The file opens: a name is mended as the name rule says, any other value is kept
//   as stored; each is told after the open. A write of the record may carry a value
//   kept so back unchanged, bit for bit (DB_AllInRange: the rest of the record stays
//   writable); a value the write changes keeps the rule.
// - DB_RULE_SOUND: without it the model cannot be read soundly (a count that readers index
//   an array by, a reference, a finite number). The file is refused, and the message
//   names the table, the record and the field.
enum DB_RULE : unsigned char { DB_RULE_INPUT = 0, DB_RULE_SOUND };

// The ways a record breaks the rules of a write, and what each rule is to a model file
// that breaks it: the rules of keys, numbers, stored kinds, finite reals, references,
// owners and the tables' own rules are sound; a name's spelling and length, a name held
// twice where the table keeps names unique, the kinds a reference takes and the rules
// across fields or records are rules of input; a range is what its declaration says
// (DB_CRange::rule). The list is DB_RuleOf's (DB_CFieldRules.cpp).
enum DB_BREACH : unsigned char {
  DB_BREACH_NONE = 0,
  DB_BREACH_KEY,         // a key outside 1 to DB_MAX_KEY
  DB_BREACH_KEY_TWICE,   // two records under one key
  DB_BREACH_NUMBER,      // a number 0, or held by two records of a numbered table
  DB_BREACH_VALUE_KIND,  // a value stored as another kind than its field's
  DB_BREACH_NOT_FINITE,  // a real that is not finite
  DB_BREACH_REFERENCE,   // a key that names no record, or none where one is required
  DB_BREACH_OWNER,       // a record kept under a key its owner's table does not hold
  DB_BREACH_RECORD,      // a rule of the table's own (DB_CTable::CheckRecord)
  DB_BREACH_TABLE,       // a record every model holds is missing (DB_CTable::CheckTable)
  DB_BREACH_RANGE,       // a number outside its field's range
  DB_BREACH_NAME,        // a name its field's rule refuses: blank, untrimmed, a control character
  DB_BREACH_NAME_LONG,   // a name longer than its field's rule allows
  DB_BREACH_NAME_TWICE,  // a name another record of its scope holds, where names are unique
  DB_BREACH_KIND,        // a reference to a record of a kind its field does not take (Kinds)
  DB_BREACH_RULE,        // a rule across fields or records its field keeps (DB_CRecordRule)
};

struct DB_CRange;
// What the rule a breach breaks is to a model file; for a range, its declaration's.
DB_RULE DB_RuleOf(DB_BREACH breach, const DB_CRange* range = nullptr);

// The values a number field may hold, in internal units (kN, m): each bound closed (the
// bound itself allowed), open (only values beyond it) or absent. A range of an array or a
// real list holds for each element. Every table refuses a record with a value outside its
// field's range, as it refuses a real that is not finite, so no dialog stores one. A range
// is a rule of input unless declared Sound(): a model file written before it opens with
// the value kept, and told.
struct DB_CRange {
  enum Bound : unsigned char { NONE = 0, CLOSED, OPEN };
  Bound loKind = NONE;
  Bound hiKind = NONE;
  DB_RULE rule = DB_RULE_INPUT;
  double lo = 0.0;
  double hi = 0.0;

  bool IsSet() const { return loKind != NONE || hiKind != NONE; }
  bool Contains(double v) const;

  static DB_CRange Make(Bound loKind, double lo, Bound hiKind, double hi) {
    DB_CRange r;
    r.loKind = loKind;
    r.lo = lo;
    r.hiKind = hiKind;
    r.hi = hi;
    return r;
  }
  static DB_CRange Closed(double lo, double hi) { return Make(CLOSED, lo, CLOSED, hi); }
  static DB_CRange AtLeast(double lo) { return Make(CLOSED, lo, NONE, 0.0); }
  static DB_CRange Above(double lo) { return Make(OPEN, lo, NONE, 0.0); }
  static DB_CRange AtMost(double hi) { return Make(NONE, 0.0, CLOSED, hi); }
  // Sizes, thicknesses, tolerances, moduli: greater than 0.
  static DB_CRange Positive() { return Above(0.0); }
  static DB_CRange NonNegative() { return AtLeast(0.0); }
  static DB_CRange Percent() { return Closed(0.0, 100.0); }
  // Coordinates and offsets: within 10^6 m of the origin.
  static DB_CRange Coordinate() { return Closed(-1.0e6, 1.0e6); }
  // Sizes, thicknesses, lengths and mesh sizes: greater than 0 and no larger than the
  // model's extent (10^6 m).
  static DB_CRange Size() { return Make(OPEN, 0.0, CLOSED, kMaxLength); }
  // A length for which 0 stands for none or not given.
  static DB_CRange SizeOrZero() { return Closed(0.0, kMaxLength); }
  // Ratios of a whole (damping ratios, positions as fractions of a length): 0 to 1.
  static DB_CRange Fraction() { return Closed(0.0, 1.0); }
  // Angles in degrees (a member's beta angle): within a full turn either way.
  static DB_CRange Angle() { return Closed(-360.0, 360.0); }
  // The entries in use of a fixed array of n, counted by a field of the record: 0 to n,
  // a sound rule (the readers walk the array up to the count).
  static DB_CRange Entries(int n) { return Closed(0.0, (double)n).Sound(); }
  // The same range, a rule the model cannot be read soundly without.
  DB_CRange Sound() const {
    DB_CRange r = *this;
    r.rule = DB_RULE_SOUND;
    return r;
  }

  // Loads - a force (kN), a load per length (kN/m), per area (kN/m^2) - either sign, within
  // kMaxLoad of 0. A plain engineering bound: 10^6 kN/m^2 is 1000 MPa, which no load on a
  // building comes near, and 10^6 times the largest factor of any unit system (10^3, to N)
  // stays a plain number, so what a load field stores shows and reads back in every unit
  // system (1.7e308 kN/m^2 would show as "inf" in N/m^2, and no cell would take it again).
  static DB_CRange Load() { return Closed(-kMaxLoad, kMaxLoad); }
  // Weights per volume (kN/m^3) of materials and soils: 0 to the loads' bound; the heaviest
  // metal weighs some 220 kN/m^3.
  static DB_CRange UnitWeight() { return Closed(0.0, kMaxLoad); }
  // A property of a section's geometry whose unit is a length to the power n (an area 2, a
  // section modulus 3, a moment of inertia 4, a warping constant 6): 0 (not given) up to
  // kMaxLength^n, what a shape within the model's extent can have.
  static DB_CRange Property(int n) {
    double hi = 1.0;
    for (int i = 0; i < n; ++i) hi *= kMaxLength;
    return Closed(0.0, hi);
  }
  // A level, and a node's coordinate, of the analysis model, which sums the stories'
  // heights (each at most kMaxLength): within kMaxLevel of 0 (a million stories of the
  // largest height).
  static DB_CRange Level() { return Closed(-kMaxLevel, kMaxLevel); }

  // Every bound above stays a plain number in every unit system (the largest factor of a
  // kind a bound holds is 10^18, m^6 to mm^6), so what a field stores always shows and reads
  // back; a real field of a kind that changes with the units declares two bounds.
  static constexpr double kMaxLength = 1.0e6;  // m
  static constexpr double kMaxLoad = 1.0e6;    // kN, kN/m, kN/m^2, kN/m^3
  static constexpr double kMaxLevel = 1.0e12;  // m
};

// The rule of a text field that holds a name the user gives a record (Name()): a name is
// not empty, not blanks only, has no blank before or after it (a blank is a space or a
// full-width space, U+3000: the dialogs keep names trimmed of them, so " DL " is the name
// "DL", and a table that stored it would hold two spellings of one name), holds no control
// character, and is at most maxBytes bytes long when maxBytes is set, counted as the
// double-byte encoding counts them (CString::GetMbcsLength: an ASCII character one byte,
// any other two), so a 20-byte name holds 20 letters or 10 Chinese characters; the editors
// of the name read the limit from here (the name field's declaration) and nowhere else.
// Every table refuses a record whose name breaks its field's rule on a write, as it refuses
// a number outside its range. Whether names are unique is the table's rule
// (DB_CRecordSet.h), not the field's. A text field without the rule takes any text.
//
// Every part of the rule is a rule of input (DB_RULE_INPUT): a model file holding a name
// that breaks it opens, the name mended as Mend says, or kept as stored when it is only
// too long (a shorter name could clash with another, and the user knows the model by
// its names).
struct DB_CNameRule {
  bool given = false;  // the field holds a name the user gives
  int maxBytes = 0;    // 0: any length

  bool IsSet() const { return given; }
  bool Accepts(const CString& s) const;
  // The name as a model file's name is mended: each control character a blank, then the
  // blanks at both ends trimmed. Empty when nothing of it is left (the record then takes
  // the name its editor would give a new one).
  static CString Mend(const CString& s);
  // Whether the name (mended) is longer than the rule allows.
  bool TooLong(const CString& s) const { return given && maxBytes > 0 && s.GetMbcsLength() > maxBytes; }
};

// The rule of an element of an array whose meaning follows the rest of the record (a
// fiber material's parameter slots, which each model reads as its own parameters; a link
// property's parameter blocks, which only a nonlinear degree of freedom reads): the range
// the element holds in that record (unset: none, the slot unused), a rule of input like
// any other, the element's label as the record's editor shows it (null: the field's own
// label) and the unit kind the editor reads it in (0: the field's).
struct DB_CElementRule {
  DB_CRange range;
  const char* label = nullptr;
  int unitKind = 0;
};
// The rule of element index of the array, in the record the field's path starts from;
// entry: the entry of the array of records the array lies in (a declaration on an array
// of records holds for the arrays of each of its entries), 0 outside one.
using DB_ElementRuleFn = DB_CElementRule (*)(const void* rec, int index, int entry);

struct DB_CField {
  const char* name = "";
  DB_FIELD_TYPE type = DBF_INT;
  int count = 0;                     // array elements; 0 for a scalar; chars: their number
  int unitKind = 0;                  // DB_UNIT_KIND of a real
  size_t elemSize = 0;               // bytes between array elements
  void* (*addr)(void* rec) = nullptr;
  const DB_CRecordDesc& (*sub)() = nullptr;  // nested record
  int since = 1;                     // the model-file format version that added the field
  DB_CRange range;                   // the values a number may hold; none: any finite one
  DB_ElementRuleFn rangeBy = nullptr;  // each element's range by the record, in place of range
  DB_CRef ref;                       // the table a key field names, if any
  DB_CNameRule nameRule;             // a name the user gives, if set (a text field)
  const DB_CRecordRule* rule = nullptr;  // a rule across fields or records it keeps (Keeps)
  // An array of records: removes element i of n (those after it move up, the last becomes
  // an empty record).
  void (*removeAt)(void* first, int i, int n) = nullptr;
  // A list whose used length a field of the same record holds (an int): that field.
  void* (*countAddr)(void* rec) = nullptr;

  // A field added after the first file format: older files lack its column and keep the
  // record's default; files of that version or later must hold it.
  DB_CField Since(int version) const {
    DB_CField f = *this;
    f.since = version;
    return f;
  }
  // The field's valid values: DBField<&T::height>("height", UNIT_LENGTH).Range(DB_CRange::Positive()).
  DB_CField Range(const DB_CRange& r) const {
    DB_CField f = *this;
    f.range = r;
    return f;
  }
  // The range of each element of the array follows the record, as fn gives it:
  // DBField<&T_FIMP_D::param>("param").RangeBy(&FimpParamRule). On an array of records,
  // the range of each element of each entry's arrays.
  DB_CField RangeBy(DB_ElementRuleFn fn) const {
    DB_CField f = *this;
    f.rangeBy = fn;
    return f;
  }
  // The text field holds a name the user gives: DBField<&T::name>("name").Name().
  DB_CField Name(int maxBytes = 0) const {
    DB_CField f = *this;
    f.nameRule = DB_CNameRule{true, maxBytes};
    return f;
  }
  // The field is a key (or key list) naming records of table classId.
  DB_CField Refers(unsigned classId, DB_REF_RULE rule = DB_REF_REFUSE, bool required = false) const {
    DB_CField f = *this;
    f.ref = DB_CRef{classId, rule, required, false};
    return f;
  }
  // The records the reference names are parts of the records that name them (Refers first).
  DB_CField Parts() const {
    DB_CField f = *this;
    f.ref.parts = true;
    return f;
  }
  // The kinds of record the reference accepts (Refers first): bit n for the named table's
  // kind n (DB_CRecordDesc::m_kindOf).
  DB_CField Kinds(unsigned bits) const {
    DB_CField f = *this;
    f.ref.kinds = bits;
    return f;
  }
  // The kinds of record the reference accepts follow the record that holds it (Refers
  // first): fn gives them as Kinds' bits. A record named through the field keeps its kind
  // while a record that names it takes no record of the new kind.
  DB_CField KindsBy(DB_KindsFn fn) const {
    DB_CField f = *this;
    f.ref.kindsBy = fn;
    return f;
  }
  // The field keeps a rule about stored data that crosses fields or records
  // (DB_CRecordRule.h): the tables refuse a write that breaks it, from either side, and a
  // model file that breaks it opens, told.
  DB_CField Keeps(const DB_CRecordRule& r) const {
    DB_CField f = *this;
    f.rule = &r;
    return f;
  }
  // A reference declared after model files held the field (Refers first): a file whose
  // record names no record through it opens with the key released (0), told.
  DB_CField ReleasedOnOpen() const {
    DB_CField f = *this;
    f.ref.releaseOnOpen = true;
    return f;
  }
  // The field names records of table classId that the database does not guard: the
  // analysis model's records, built whole from the building model in one pass (and naming
  // some of its records, which another database holds), are kept whole by the code that
  // builds them.
  DB_CField Unguarded(unsigned classId) const {
    DB_CField f = *this;
    f.ref = DB_CRef{};
    f.ref.classId = classId;
    f.ref.unguarded = true;
    return f;
  }
  // The field's name or type reads as a key's (a list of whole numbers), but it holds
  // counts or codes, no key.
  DB_CField NoKey() const {
    DB_CField f = *this;
    f.ref = DB_CRef{};
    f.ref.noKey = true;
    return f;
  }
  // An array of records whose entries in use are counted by the int field M of the same
  // record (the entries from the count on are empty).
  template <auto M> DB_CField CountedBy() const {
    DB_CField f = *this;
    f.countAddr = [](void* r) -> void* {
      using C = typename MemberClass<decltype(M)>::Class;
      return (void*)&(static_cast<C*>(r)->*M);
    };
    return f;
  }

 private:
  template <class P> struct MemberClass;
  template <class C, class V> struct MemberClass<V C::*> { using Class = C; };
};

struct DB_CRecordDesc {
  // The kind of a record (a material's type), 0 to 31, -1 for none the table knows: what
  // a reference that accepts some kinds only (DB_CField::Kinds) reads of the record named.
  using KindOf = int (*)(const void* rec);
  DB_CRecordDesc(const char* code, UINT classId, std::vector<DB_CField> fields, UINT keyOf = 0,
                 KindOf kindOf = nullptr)
      : m_code(code), m_classId(classId), m_fields(std::move(fields)), m_keyOf(keyOf), m_kindOf(kindOf) {}
  const char* m_code;        // four-letter table code, e.g. "STOR"
  UINT m_classId;            // table class id, 0 for records that no table holds
  std::vector<DB_CField> m_fields;
  UINT m_keyOf;              // the table whose record's key this record is kept under
                             // (it goes with that record), 0 for none
  KindOf m_kindOf;           // the records' kinds; null: the table has none
};

namespace db_detail {
template <class M> struct MemberOf;
template <class C, class V> struct MemberOf<V C::*> { using Class = C; using Value = V; };
template <class V> constexpr DB_FIELD_TYPE ScalarType() {
  if constexpr (std::is_same_v<V, int>) return DBF_INT;
  else if constexpr (std::is_same_v<V, unsigned>) return DBF_UINT;
  else if constexpr (std::is_same_v<V, double>) return DBF_DOUBLE;
  else if constexpr (std::is_same_v<V, CString>) return DBF_STRING;
  else if constexpr (std::is_same_v<V, CUIntArray>) return DBF_UINTLIST;
  else if constexpr (std::is_same_v<V, CArray<double>>) return DBF_REALLIST;
  else return DBF_RECORD;
}
}  // namespace db_detail

template <auto M>
DB_CField DBField(const char* name, int unitKind = 0) {
  using Info = db_detail::MemberOf<decltype(M)>;
  using C = typename Info::Class;
  using V = typename Info::Value;
  DB_CField f;
  f.name = name;
  f.unitKind = unitKind;
  f.addr = [](void* r) -> void* { return (void*)&(static_cast<C*>(r)->*M); };
  if constexpr (std::is_array_v<V>) {
    using E = std::remove_extent_t<V>;
    f.count = (int)std::extent_v<V>;
    f.elemSize = sizeof(E);
    if constexpr (std::is_same_v<E, char>) {
      f.type = DBF_CHARS;
    } else {
      f.type = db_detail::ScalarType<E>();
      if constexpr (db_detail::ScalarType<E>() == DBF_RECORD) {
        f.sub = &E::Desc;
        f.removeAt = [](void* first, int i, int n) {
          E* a = static_cast<E*>(first);
          for (int j = i; j + 1 < n; ++j) a[j] = a[j + 1];
          a[n - 1] = E();
        };
      }
    }
  } else {
    f.elemSize = sizeof(V);
    f.type = db_detail::ScalarType<V>();
    if constexpr (db_detail::ScalarType<V>() == DBF_RECORD) f.sub = &V::Desc;
  }
  return f;
}

// One scalar value of a record reached through nested fields and array indexes: the
// unit of file columns, dumps and field reads.
struct DB_CFlatField {
  std::string path;                          // "loadMass.dlCase", "stiffFactors[1]"
  DB_FIELD_TYPE type = DBF_INT;              // never DBF_RECORD
  int charCount = 0;                         // DBF_CHARS
  int unitKind = 0;
  int since = 1;                             // the latest Since along the path
  DB_CRange range;                           // the declaration's range of the value
  DB_ElementRuleFn rangeBy = nullptr;        // the declaration's ranges by the record (RangeBy)
  int element = 0;                           // the value's index in its array (RangeBy)
  int entry = 0;                             // the entry of the array of records it lies in
  DB_CRef ref;                               // the declaration's reference
  DB_CNameRule nameRule;                     // the declaration's name rule
  const DB_CRecordRule* rule = nullptr;      // the declaration's rule across fields or records
  std::vector<std::pair<void* (*)(void*), size_t>> chain;  // member, then byte offset
  // The innermost array of records the value lies in (its entry `index` of `size`), when
  // it lies in one: `parent` reaches the record holding the array, `array` the array in it.
  struct List {
    std::vector<std::pair<void* (*)(void*), size_t>> parent;
    void* (*array)(void*) = nullptr;
    int index = 0;
    int size = 0;
    void (*removeAt)(void* first, int i, int n) = nullptr;
    void* (*countAddr)(void* rec) = nullptr;
  } list;

  // Whether the value has a range, declared or by the record.
  bool HasRange() const { return range.IsSet() || rangeBy != nullptr; }
  // The range the value holds in rec, the record its path starts from: the declared one,
  // else the record's own (RangeBy).
  DB_CRange RangeIn(const void* rec) const { return rangeBy ? rangeBy(rec, element, entry).range : range; }
  // The element's rule in rec (RangeBy); without one, its declared range.
  DB_CElementRule RuleIn(const void* rec) const {
    if (rangeBy) return rangeBy(rec, element, entry);
    DB_CElementRule e;
    e.range = range;
    return e;
  }
  void* Addr(void* rec) const {
    char* p = (char*)rec;
    for (const auto& c : chain) p = (char*)c.first(p) + c.second;
    return p;
  }
  const void* Addr(const void* rec) const { return Addr(const_cast<void*>(rec)); }
};

// The flat list of a record type, built once per type.
const std::vector<DB_CFlatField>& DB_FlatFields(const DB_CRecordDesc& desc);
// The flat fields of a record type that declare a reference, in field order.
const std::vector<const DB_CFlatField*>& DB_RefFields(const DB_CRecordDesc& desc);
// Whether a reference field's value may name a record: neither 0 nor the gap mark
// (0xFFFFFFFF), tested at once.
inline bool DB_MayNameRecord(UINT v) { return v - 1u < 0xFFFFFFFEu; }
// Calls f (value) for every key a reference field holds that may name a record (not 0,
// not the gap mark); 0 counts too for a required reference, whose 0 names nothing.
template <class F> void DB_ForEachRefValue(const DB_CFlatField& f, const void* rec, F&& fn) {
  auto one = [&](unsigned long long v) {
    if (v == 0xFFFFFFFFull) return;
    if (v == 0 && !f.ref.required) return;
    fn((UINT)v);
  };
  const void* p = f.Addr(rec);
  switch (f.type) {
    case DBF_UINT: one(*(const unsigned*)p); break;
    case DBF_INT: one((unsigned)*(const int*)p); break;
    case DBF_UINTLIST:
      for (UINT v : *(const CUIntArray*)p) one(v);
      break;
    default: break;
  }
}
// Removes from its list the entry that holds the value of f (f.list.array set): the
// entries after it move up, the last slot becomes empty, the list's count (if counted)
// drops by one when the entry was in use.
void DB_RemoveListEntry(const DB_CFlatField& f, void* rec);
// Whether field f holds the same value in records a and b: a number by its bits, a text
// by its characters, a list element by element (what a journal's image keeps of it).
bool DB_SameField(const DB_CFlatField& f, const void* a, const void* b);
// Whether every one of the fields holds the same value in a and b.
bool DB_SameFields(const std::vector<DB_CFlatField>& fields, const void* a, const void* b);
// Copies field f's value from record src to record dst.
void DB_CopyField(const DB_CFlatField& f, const void* src, void* dst);
// The keys whose record a transaction gave to another record: a key freed (its record
// deleted or renumbered away) and taken (a record added or renumbered into it) within the
// one transaction, by table (class id). An entry of a list that names such a key names
// another record once the transaction is replayed.
struct DB_CReKeyed {
  std::vector<std::pair<UINT, UINT>> keys;  // (class id, key), sorted
  bool Contains(UINT classId, UINT key) const;
};
// A change of one record (from -> to) replayed, by an undo (from: the record the step
// left, to: the one it found) or a redo, over the record as it is `now`, which plain
// writes may have changed since: what the replay gives back is what the step changed and
// nothing else.
// - Where `now` still reads as `from`, it reads as `to`.
// - Otherwise each field outside the lists below that still reads as `from` takes `to`'s
//   value; a field written since keeps what was written.
// - A list of entries that name records (DB_REF_REMOVE, with the field that counts it)
//   that still reads as `from` whole reads as `to`. A list written since keeps its
//   entries, each known by the record it names: an entry `from` holds and `to` lacks
//   leaves it; an entry `to` holds and `from` lacks comes back at its end (when the list
//   has room and holds no entry naming that record); an entry the change rewrote takes
//   `to`'s values where it still holds `from`'s. (A list naming a record twice is kept
//   as written.) A list that names a key the replayed transaction gave to another record
//   (reKeyed) cannot be merged by the records its entries name: it reads as `to` whole.
// With bChangeWins (a window laying its user's edits over the record as stored), the
// change wins over what was written since: each field the change changed, and each entry
// it rewrote, takes `to`'s value whatever `now` holds; the rest stays as `now` holds it.
// Non-zero when `now` changed.
BOOL DB_ReplayOnto(const DB_CRecordDesc& desc, const void* from, const void* to, void* now,
                   const DB_CReKeyed* reKeyed = nullptr, BOOL bChangeWins = FALSE);
// The same for the lists above alone: a plain write took entries out of such lists, the
// record going from `before` to `after`; gives them back to the record as it is `now`
// (DB_ReplayOnto's lists from `after` to `before`). Non-zero when `now` changed.
BOOL DB_GiveBackListEntries(const DB_CRecordDesc& desc, const void* before, const void* after, void* now);
// A record's flat fields one after another in bytes (numbers as they are in memory, texts
// and lists by their length, then their elements): what a journal keeps of a record
// whose fields cover every member but its key. DB_PackedSize: the bytes DB_PackRecord
// writes at out (returning the end); DB_UnpackRecord reads them back into rec, which
// holds no other value of those fields, and returns the end.
size_t DB_PackedSize(const std::vector<DB_CFlatField>& fields, const void* rec);
unsigned char* DB_PackRecord(const std::vector<DB_CFlatField>& fields, const void* rec, unsigned char* out);
const unsigned char* DB_UnpackRecord(const std::vector<DB_CFlatField>& fields, const unsigned char* in, void* rec);
// Unit conversion of every real in place: bIn converts current units to internal ones.
void DB_ConvertRecord(const DB_CRecordDesc& desc, void* rec, const CUnitCtrl* pUnit, BOOL bIn);
// Whether every real of the record is finite: no table stores infinity or NaN.
BOOL DB_AllRealsFinite(const DB_CRecordDesc& desc, const void* rec);
// Whether a real of the record is -0, and that real made 0 (every table stores 0 for it).
BOOL DB_HasNegativeZero(const DB_CRecordDesc& desc, const void* rec);
void DB_ClearNegativeZeros(const DB_CRecordDesc& desc, void* rec);
// Whether every number of the record lies in its field's range; the first that does not
// names its path in *pBad.
//
// Values kept as stored. With kept (the record the write replaces, under the key it had
// before the write), a value outside a range that is a rule of input (DB_RULE_INPUT) is
// taken when kept holds the same value in the same place bit for bit (a list's element at
// the same index): a model opened with a value declared out of range after it was written
// keeps it (DB_CModelFile.h), and a write that leaves that value alone (another field of
// the record, another cell of its row, a disabled field read back as shown) is no new
// input. A value the write changes keeps the rule, and a sound range is never waived.
BOOL DB_AllInRange(const DB_CRecordDesc& desc, const void* rec, std::string* pBad = nullptr,
                   const void* kept = nullptr);
// The same three on the record type's flat fields (DB_FlatFields), for a caller that
// checks many records of one type and looks them up once.
BOOL DB_AllRealsFinite(const std::vector<DB_CFlatField>& flat, const void* rec);
void DB_ClearNegativeZeros(const std::vector<DB_CFlatField>& flat, void* rec);
BOOL DB_AllInRange(const std::vector<DB_CFlatField>& flat, const void* rec, std::string* pBad = nullptr,
                   const void* kept = nullptr);
// Whether every name field of the record (Name()) holds a name its rule accepts; the
// first that does not names its path in *pBad. With kept, as DB_AllInRange: a name kept
// byte for byte as the replaced record holds it is taken (a name too long for a limit
// declared after its model was saved; every part of the name rule is a rule of input).
BOOL DB_AllNamesGiven(const DB_CRecordDesc& desc, const void* rec, std::string* pBad = nullptr,
                      const void* kept = nullptr);
BOOL DB_AllNamesGiven(const std::vector<DB_CFlatField>& flat, const void* rec, std::string* pBad = nullptr,
                      const void* kept = nullptr);
// Whether a text holds a control character (below 0x20, or 0x7F): names never do.
BOOL DB_HasControlChar(const CString& s);
// Whether a text is empty or blanks only (spaces, full-width spaces): no name is.
BOOL DB_IsBlank(const CString& s);
// Whether a text begins or ends with a blank (a space, a full-width space): no name does.
BOOL DB_HasBlankEnd(const CString& s);
// The text without the blanks (spaces, full-width spaces) at both ends.
CString DB_TrimBlanks(const CString& s);
// What a dump shows: every record, or only that of key; every field, or only those named
// and beneath them ("Part1.BaseA" names "Part1.BaseA.Stiff.Area", "dSize" names "dSize[0]").
struct DB_CDumpFilter {
  BOOL bKey = FALSE;
  UINT key = 0;
  std::vector<std::string> fields;  // empty: every field

  BOOL WantsField(const std::string& path) const;
  // Whether every name of fields names at least one flat field of desc; the first that
  // names none goes to bad.
  BOOL FieldsExist(const DB_CRecordDesc& desc, std::string& bad) const;
};
// " path=value" for every flat field the filter wants (all without one), in field order.
void DB_DumpRecord(const DB_CRecordDesc& desc, const void* rec, CString& out,
                   const DB_CDumpFilter* pFilter = nullptr);
// Whether two records of a type hold the same value in every declared field (reals bit
// for bit).
bool DB_SameRecord(const DB_CRecordDesc& desc, const void* a, const void* b);
// The text of one value as a dump shows it; bRaw: texts as they are, unquoted.
CString DB_FieldText(const DB_CFlatField& f, const void* rec, BOOL bRaw = FALSE);
// A text as one word: quoted when empty or holding blanks, quotes, '=' or control
// characters; inside quotes \" \\ \t \n, other control characters \xHH, so that a
// word never breaks its line.
CString DB_QuoteWord(const CString& s);
// The flat field of that path, or NULL.
const DB_CFlatField* DB_FindField(const DB_CRecordDesc& desc, const char* path);
// Writes a value given as text, as a dump shows it (reals in internal units; a key list
// "1,2,3" or "-"; a list element written through nIndex >= 0, which may append one past
// the end). 0 when the text is no value of the field's type; the record is then as it was.
BOOL DB_SetFieldText(const DB_CFlatField& f, void* rec, const CString& text, int nIndex = -1);
