// What one number field shows and takes: its unit kind, the range of its values, whether
// it is a whole number or a real, and the format it is shown in. A field a record holds
// takes all of it from the record's field declaration (Of: the declaration's unit kind and
// range, whole for an int or unsigned field); a value no record holds declares its own
// (Real, Whole).
//
// Rules:
// - Values are internal (kN, m); texts are in the current units of the current document
//   (DB_CurrentUnitCtrl). Show converts out and formats: a whole number with "%d" (an
//   unsigned one with "%u"), a real in the rule's format (default "%.10g"), never "-0".
// - Read takes a text the user typed. A whole number is an optional sign and digits; a
//   real a decimal number as DB_ParseReal reads it (no "inf", "nan", hexadecimal or
//   trailing letters). It must be finite, stay finite once converted in (1e308 N/mm^2 is
//   no value in kN/m^2), lie in the range and fit the field's storage (an int, an
//   unsigned). Blanks around the text are allowed; an empty text is no number.
// - The range is checked on the internal value, as the table's write check does, so what a
//   field takes its table takes too. RangeText shows it in the current units.
// - A refusal is one message (RefusalMessage): the field's label and what it accepts, from
//   "IDS_CMD_NUMBER_FIELD_REFUSED_s_s" (label, what it accepts), what it accepts from
//   "IDS_CMD_NUMBER_ACCEPTS_WHOLE_s_s" or "IDS_CMD_NUMBER_ACCEPTS_REAL_s_s" (range text,
//   unit name).
#pragma once
#include "afx/CString.h"
#include "db/DBField.h"

class CCmdNumberRule {
 public:
  enum Storage { STORE_REAL, STORE_INT, STORE_UINT };

  CCmdNumberRule() = default;

  // The field at path of a record's declaration; a path that names no number field gives
  // a real without unit or range (IsValid 0).
  static CCmdNumberRule Of(const DB_CRecordDesc& desc, const char* path, const char* format = nullptr);
  static CCmdNumberRule Of(const DB_CFlatField& field, const char* format = nullptr);
  template <class R>
  static CCmdNumberRule Of(const char* path, const char* format = nullptr) {
    return Of(R::Desc(), path, format);
  }
  // A value no record holds: a real of a unit kind, or a whole number kept in an int.
  static CCmdNumberRule Real(int unitKind, const DB_CRange& range, const char* format = nullptr);
  static CCmdNumberRule Whole(const DB_CRange& range, Storage storage = STORE_INT);

  BOOL IsValid() const { return m_bValid; }
  BOOL IsWhole() const { return m_storage != STORE_REAL || m_bWholeReal; }
  int GetUnitKind() const { return m_nUnitKind; }
  Storage GetStorage() const { return m_storage; }
  const DB_CRange& GetRange() const { return m_range; }
  const char* GetFormat() const { return m_pszFormat; }
  // A real field that takes whole numbers only (a count kept in a double).
  CCmdNumberRule& WholeOnly() {
    m_bWholeReal = TRUE;
    return *this;
  }
  // Narrows the range to its intersection with r (a dialog's own rule, a spin's limits);
  // a bound of r that is no narrower leaves the rule's own.
  CCmdNumberRule& Within(const DB_CRange& r);

  // Internal to current units and back (whole numbers have no unit).
  double ToCurrent(double internal) const;
  CString Show(double internal) const;
  // 1 with the internal value; 0 for a text the field does not take (value untouched).
  BOOL Read(const CString& text, double& internal) const;
  // The range with the storage's limits, in current units: "[0,100]", "(0,)", "(,)".
  CString RangeText() const;
  CString UnitName() const;
  CString Accepts() const;
  CString RefusalMessage(const CString& label) const;

  // The range the value must lie in (internal units): the declared one, narrowed by the
  // storage's limits (an int, an unsigned).
  DB_CRange GetEffectiveRange() const;

 private:

  BOOL m_bValid = FALSE;
  int m_nUnitKind = 0;
  DB_CRange m_range;
  Storage m_storage = STORE_REAL;
  BOOL m_bWholeReal = FALSE;
  const char* m_pszFormat = nullptr;
};
