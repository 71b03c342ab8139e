/*
 * Turns what opening a model file found into sentences for the user. DB_CModelDamage::Text says
 * how and where a file is damaged, and DB_COpenNote::Text says what the opening filled in or
 * changed. DB_COpenReport joins them: FailureText shows the damage in place of the general
 * corrupt-file text, and ChangesText lists the filled fields and the changed values under separate
 * headings. Every sentence is a text loaded by key and formatted with a record kind, the record
 * (Who), a field label (DB_FieldLabel) and values in the current units.
 */
#include "db/DB_COpenReport.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include "db/CUnitCtrl.h"
#include "db/DBText.h"
#include "db/DB_CModelFile.h"
#include "db/DBUnitText.h"
#include "db/DB_CRefusal.h"

namespace {

// Every argument is passed as text; a key's text reads as many as it has placeholders, and the
// unused defaults are empty and ignored.
CString Formatted(const char* key, const char* a, const char* b = "", const char* c = "", const char* d = "",
                  const char* e = "") {
  CString text;
  text.Format(DB_LoadText(key).c_str(), a, b, c, d, e);
  return text;
}

// A record of a table, as a sentence names it: its kind, then its text (a table of one
// record: the kind alone).
CString Who(UINT classId, const CString& record) {
  const CString kind = DB_KindText(classId);
  return record.IsEmpty() ? kind : Formatted("IDS_DB_RECORD_OF_KIND_s_s", kind, DB_ShownText(record));
}

// The texts of the damage, by breach: the kind, the record, the field, then the value.
const struct {
  DB_BREACH breach;
  const char* key;
} kDamage[] = {
    {DB_BREACH_KEY, "IDS_DB_MODEL_FILE_DAMAGED_KEY_s_s"},
    {DB_BREACH_KEY_TWICE, "IDS_DB_MODEL_FILE_DAMAGED_KEY_TWICE_s_s"},
    {DB_BREACH_NUMBER, "IDS_DB_MODEL_FILE_DAMAGED_NUMBER_s_s"},
    {DB_BREACH_VALUE_KIND, "IDS_DB_MODEL_FILE_DAMAGED_VALUE_KIND_s_s_s"},
    {DB_BREACH_NOT_FINITE, "IDS_DB_MODEL_FILE_DAMAGED_NOT_FINITE_s_s_s"},
    {DB_BREACH_RANGE, "IDS_DB_MODEL_FILE_DAMAGED_RANGE_s_s_s_s"},
    {DB_BREACH_OWNER, "IDS_DB_MODEL_FILE_DAMAGED_OWNER_s_s_s"},
    {DB_BREACH_RECORD, "IDS_DB_MODEL_FILE_DAMAGED_RECORD_s_s_s"},
    {DB_BREACH_TABLE, "IDS_DB_MODEL_FILE_DAMAGED_TABLE_s_s"},
};

// A bound in the current units of the kind; whole numbers as such.
CString Number(double v, int unitKind, BOOL bWhole) {
  // Whole numbers are rounded by %.0f and never converted (2.6 shows as "3"); other values leave
  // the stored units only when unitKind is nonzero.
  if (bWhole) {
    CString s;
    s.Format("%.0f", v);
    return s;
  }
  return DB_FormatUnitValue(unitKind ? DB_CurrentUnitCtrl().ConvertOut(unitKind, v) : v);
}

}  // namespace

// Only control bytes (below 0x20, or 0x7F) send the text through DB_QuoteWord; bytes of 0x80 and
// above, as in multi-byte characters, leave it as it is.
CString DB_ShownText(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    const unsigned char c = (unsigned char)text[i];
    if (c < 0x20 || c == 0x7F) return DB_QuoteWord(text);
  }
  return text;
}

// The key is "IDS_DB_FIELD_" plus code, "_" and the path with dots as underscores; bracketed
// indexes are kept aside and put after the label. Code "SECT" with path "Part1.dSize[2]" looks up
// IDS_DB_FIELD_SECT_Part1_dSize and shows its text followed by "[2]". A '[' without ']' gives the
// raw path.
CString DB_FieldLabel(const std::string& code, const std::string& path) {
  std::string key = "IDS_DB_FIELD_" + code + "_", indexes;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '[') {
      const size_t end = path.find(']', i);
      if (end == std::string::npos) return CString(path);
      indexes += path.substr(i, end - i + 1);
      i = end;
    } else {
      key += path[i] == '.' ? '_' : path[i];
    }
  }
  // A key without a text resolves to itself (its suffix rule may add placeholders: "_n").
  const CString label = DB_LoadText(key.c_str());
  // An empty text, or one that still starts with the prefix (the key resolved to itself), falls
  // back to the raw path.
  if (label.IsEmpty() || label.str().rfind("IDS_DB_FIELD_", 0) == 0) return CString(path);
  return label + CString(indexes);
}

// A closed bound takes a square bracket and any other an open one, and a missing bound leaves its
// side blank: lo closed at 0 with no hi gives "[0,)".
CString DB_RangeText(const DB_CRange& r, int unitKind, BOOL bWhole) {
  CString s = r.loKind == DB_CRange::CLOSED ? "[" : "(";
  if (r.loKind != DB_CRange::NONE) s += Number(r.lo, unitKind, bWhole);
  s += ",";
  if (r.hiKind != DB_CRange::NONE) s += Number(r.hi, unitKind, bWhole);
  s += r.hiKind == DB_CRange::CLOSED ? "]" : ")";
  return s;
}

namespace {

// A number with its unit name, in the current units.
CString WithUnit(double v, int unitKind, BOOL bWhole) {
  CString s = Number(v, unitKind, bWhole);
  // The unit name follows only a value that Number converted (not whole, unitKind nonzero), so the
  // number and its unit agree.
  const CString unit = bWhole || !unitKind ? CString() : DB_CurrentUnitCtrl().GetUnitName(unitKind);
  return unit.IsEmpty() ? s : s + " " + unit;
}

CString Quoted(const CString& s) {
  const CString shown = DB_ShownText(s);
  // When DB_ShownText changed the text it is returned as it is; otherwise double quotes are added.
  return shown == s ? "\"" + s + "\"" : shown;  // a word with escapes is quoted already
}

}  // namespace

CString DB_CModelDamage::Where() const {
  // Damage to the whole file gives a fixed phrase; otherwise the table code is followed by the
  // column, or else by the key when one is set.
  if (whole != WHOLE_NONE) return whole == WHOLE_LENGTH ? "file length" : "file pages";
  CString where(code);
  if (bColumn) {
    where += " column ";
    where += CString(field);
  } else if (bKey) {
    CString k;
    k.Format(" key %llu", key);
    where += k;
  }
  return where;
}

CString DB_CModelDamage::Text() const {
  // Damage that is not set falls back to the general corrupt-file text. For the whole file: pages
  // damage uses said, a length with pages > 0 gives the length and page count, and any other
  // length gives the length and page size.
  if (!IsSet()) return DB_LoadText("IDS_DB_MODEL_FILE_CORRUPT");
  if (whole != WHOLE_NONE) {
    auto n = [](long long v) {
      CString s;
      s.Format("%lld", v);
      return s;
    };
    if (whole == WHOLE_PAGES) return Formatted("IDS_DB_MODEL_FILE_DAMAGED_PAGES_s", said);
    if (pages > 0) return Formatted("IDS_DB_MODEL_FILE_DAMAGED_LENGTH_s_s", n(length), n(pages));
    return Formatted("IDS_DB_MODEL_FILE_DAMAGED_PART_PAGE_s_s", n(length), n(pageSize));
  }
  const CString kind = DB_KindText(classId);
  // With no breach the flags decide in order: the count, unlisted, a missing column, then (with no
  // key) a missing table. A key set here falls through to the lookups below.
  if (breach == DB_BREACH_NONE) {
    if (bCount) return Formatted("IDS_DB_MODEL_FILE_DAMAGED_COUNT_s", kind);
    if (bUnlisted) return Formatted("IDS_DB_MODEL_FILE_DAMAGED_UNLISTED_s", kind);
    if (bColumn) return Formatted("IDS_DB_MODEL_FILE_DAMAGED_NO_FIELD_s_s", kind, CString(field));
    if (!bKey) return Formatted("IDS_DB_MODEL_FILE_DAMAGED_NO_TABLE_s", kind);
  }
  const CString who = Who(classId, record);
  const CString path = DB_FieldLabel(code, field);
  if (breach == DB_BREACH_REFERENCE) {
    // A value of "0" means the field names no record, any other value a record that is not there.
    if (value == "0") return Formatted("IDS_DB_MODEL_FILE_DAMAGED_NAMES_NONE_s_s_s", who, path, named);
    return Formatted("IDS_DB_MODEL_FILE_DAMAGED_NAMES_NOTHING_s_s_s_s", who, path, named, value);
  }
  // The breach picks its key from kDamage and its argument order from the switch. A breach not in
  // the table, or no breach with a key, ends at the Where text after the loop.
  for (const auto& d : kDamage) {
    if (d.breach != breach) continue;
    switch (breach) {
      case DB_BREACH_KEY_TWICE:
      case DB_BREACH_NUMBER: return Formatted(d.key, kind, value);
      case DB_BREACH_OWNER: return Formatted(d.key, who, named, value);
      case DB_BREACH_TABLE: return Formatted(d.key, kind, value);
      case DB_BREACH_KEY: return Formatted(d.key, who, value);
      case DB_BREACH_RECORD:
        // A record breach with its own rule key uses that key with the record and the value.
        if (!rule.empty()) return Formatted(rule.c_str(), who, value);
        if (field.empty()) return Formatted("IDS_DB_MODEL_FILE_DAMAGED_RECORD_s", who);
        return Formatted(d.key, who, path, value);
      case DB_BREACH_RANGE: return Formatted(d.key, who, value, path, named);
      // This covers DB_BREACH_VALUE_KIND and DB_BREACH_NOT_FINITE.
      default: return Formatted(d.key, who, value, path);  // the record holds the value in the field
    }
  }
  return Formatted("IDS_DB_MODEL_FILE_DAMAGED_AT_s", Where());
}

CString DB_COpenNote::Text() const {
  // A note without a breach lists its filled fields as "label = value" joined by ", ", with real
  // values carrying their unit.
  if (breach == DB_BREACH_NONE) {  // fields filled in
    CString values;
    for (const Filled& f : filled) {
      if (!values.IsEmpty()) values += ", ";
      values += DB_FieldLabel(code, f.field) + " = " + (f.bReal ? WithUnit(f.real, f.unitKind, FALSE) : f.value);
    }
    CString text;
    text.Format(DB_LoadText("IDS_DB_MODEL_OPEN_FILLED_s_d_s").c_str(), DB_KindText(classId).c_str(), records,
                values.c_str());
    return text;
  }
  const CString who = Who(classId, record);
  const CString path = label.empty() ? DB_FieldLabel(code, field) : CString(label);
  switch (breach) {
    case DB_BREACH_NAME:
    case DB_BREACH_NAME_TWICE: {
      // With followers above zero the text adds their count and the kind of followerClassId.
      if (followers <= 0) return Formatted("IDS_DB_MODEL_OPEN_NAME_MENDED_s_s_s_s", who, path, Quoted(was), Quoted(now));
      CString text;
      text.Format(DB_LoadText("IDS_DB_MODEL_OPEN_NAME_FOLLOWED_s_s_s_s_d_s").c_str(), who.c_str(), path.c_str(),
                  Quoted(was).c_str(), Quoted(now).c_str(), followers, DB_KindText(followerClassId).c_str());
      return text;
    }
    case DB_BREACH_REFERENCE: return Formatted("IDS_DB_MODEL_OPEN_RELEASED_s_s_s_s", who, path, DB_KindText(namedClassId), was);
    case DB_BREACH_RULE: return Formatted("IDS_DB_MODEL_OPEN_KEPT_RULE_s_s", who, now);
    case DB_BREACH_NAME_LONG: {
      CString text;
      text.Format(DB_LoadText("IDS_DB_MODEL_OPEN_KEPT_LONG_s_s_s_d").c_str(), who.c_str(), path.c_str(),
                  Quoted(was).c_str(), maxBytes);
      return text;
    }
    // Any other breach reports a value that was kept outside its range, shown with the range in
    // the same units.
    default:
      return Formatted("IDS_DB_MODEL_OPEN_KEPT_RANGE_s_s_s_s", who, path, WithUnit(value, unitKind, bWhole),
                       DB_RangeText(range, unitKind, bWhole));
  }
}

CString DB_COpenReport::FailureText(const char* key) const {
  // A null or empty key counts as the corrupt-file key, and the damage text replaces only that
  // key's text, and only when damage was recorded.
  const char* failure = key && *key ? key : IDS_DB_MODEL_FILE_CORRUPT;
  if (damage.IsSet() && std::strcmp(failure, IDS_DB_MODEL_FILE_CORRUPT) == 0) return damage.Text();
  return DB_LoadText(failure);
}

CString DB_COpenReport::ChangesText() const {
  if (notes.empty()) return CString();
  // The fields filled in first, under their own heading, then the changes of the rules.
  CString filled, changed;
  for (const DB_COpenNote& n : notes) {
    // Notes without a breach go to the filled list and all others to the changed list, each in its
    // own order.
    CString& lines = n.breach == DB_BREACH_NONE ? filled : changed;
    if (!lines.IsEmpty()) lines += "\n";
    lines += n.Text();
  }
  // The count of notes not listed goes after the changes, or after the filled fields when there
  // are no changes.
  if (more > 0) {
    CString rest;
    rest.Format(DB_LoadText("IDS_DB_MODEL_OPEN_MORE_d").c_str(), more);
    (changed.IsEmpty() ? filled : changed) += "\n" + rest;
  }
  CString text;
  if (!filled.IsEmpty()) text = Formatted("IDS_DB_MODEL_OPEN_FILLED_HEAD_s", filled);
  // A newline separates the two headed parts only when both are present.
  if (!changed.IsEmpty()) text += (text.IsEmpty() ? "" : "\n") + Formatted("IDS_DB_MODEL_OPEN_CHANGES_s", changed);
  return text;
}
