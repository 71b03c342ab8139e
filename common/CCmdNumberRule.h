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
//   trailing letters). It must be a double's value (neither "1e400" nor, not being zero,
//   "1e-400"), stay finite once converted in (1e308 N/mm^2 is no value in kN/m^2), lie in
//   the range and fit the field's storage (an int, an unsigned). Blanks around the text
//   are allowed; an empty text is no number.
// - The range is checked on the internal value, as the table's write check does, so what a
//   field takes its table takes too. RangeText shows it in the current units.
// - A refusal is one message (RefusalMessage): the field's label and what it accepts, from
//   "IDS_CMD_NUMBER_FIELD_REFUSED_s_s" (label, what it accepts), what it accepts from
//   "IDS_CMD_NUMBER_ACCEPTS_WHOLE_s_s" or "IDS_CMD_NUMBER_ACCEPTS_REAL_s_s" (range text,
//   unit name).
// - A field's own dialog may say more of it (CCmdFieldSays, given with Says; the rules of
//   its messages, policy and typing check are stated in common/CCmdFieldSays.h). What it
//   says wins; what it leaves unsaid is the layer's rule above.
// - A field whose dialog passes over a text it cannot read (passesOverNoNumber) passes over
//   only a text that is no number at all: an empty one, letters, a bad formula. A number
//   the field cannot take (a fraction in a whole field, one too big to hold, one outside
//   the range) is refused with the field's message like any other field's: a number the
//   user typed is never dropped while the dialog goes on.
// - A value the user did not type (a model saved before the range was declared) is judged
//   by JudgeStored: outside the range it gets the verdict a typed one would (BELOW, ABOVE),
//   so that a dialog that writes it to a new record asks for a value in range before it
//   writes (a stored record's own value passes: common/CCmdNumberFields.h).
#pragma once
#include "afx/CString.h"
#include "common/CCmdFieldSays.h"
#include "db/DBField.h"

class CCmdNumberRule {
 public:
  enum Storage { STORE_REAL, STORE_INT, STORE_UINT };
  // What reading a text came to.
  enum Verdict { TAKEN, EMPTY, NOT_NUMBER, BAD_FORMULA, NOT_WHOLE, BELOW, ABOVE, TOO_BIG };

  CCmdNumberRule() = default;

  // The field at path of a record's declaration. A path that names no number field of it is
  // a fault of the code, reported (ReportNoNumberField); the rule then is no rule (IsValid
  // 0).
  static CCmdNumberRule Of(const DB_CRecordDesc& desc, const char* path, const char* format = nullptr);
  static CCmdNumberRule Of(const DB_CFlatField& field, const char* format = nullptr);
  template <class R>
  static CCmdNumberRule Of(const char* path, const char* format = nullptr) {
    return Of(R::Desc(), path, format);
  }
  // A binding by a path that names no number field of its record: a line in the error log
  // (stderr) naming both, and a failed assertion in a build with assertions (the debug and
  // test builds), so that opening the window that binds it stops the tests.
  static void ReportNoNumberField(const char* record, const char* path);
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
  BOOL Read(const CString& text, double& internal) const { return Judge(text, internal) == TAKEN; }
  // The verdict on a text, with the value it stands for when TAKEN (what the field's
  // dialog says of an empty text and a fraction applied).
  Verdict Judge(const CString& text, double& internal) const;
  // The check as the user types (the field's typing check, else the commit's rule): the
  // state of the text, and the verdict behind it (why it is invalid or intermediate).
  enum TypingState { ACCEPTABLE, INTERMEDIATE, INVALID };
  TypingState JudgeTyping(const CString& text, Verdict& why) const;
  // The verdict on a value the field shows but the user did not type (internal units): not
  // finite TOO_BIG; outside the range BELOW or ABOVE; else TAKEN.
  Verdict JudgeStored(double internal) const;
  // Whether the field's dialog passes a text of this verdict over without a word: a text
  // that is no number, where its policy says so.
  BOOL PassesOver(Verdict v) const {
    return m_says.policy.passesOverNoNumber && (v == EMPTY || v == NOT_NUMBER || v == BAD_FORMULA);
  }
  // The message of a refusal: the dialog's key for the verdict (by the fallback rule of
  // CCmdFieldMessages), else RefusalMessage; empty for a verdict taken or passed over.
  CString Message(Verdict v, const CString& label) const;
  // The message of a refusal as the user types: the typing check's key where it names one.
  CString TypingMessage(Verdict v, const CString& label) const;
  // The message a text brings up on commit (empty: taken).
  CString RefusalOf(const CString& text, const CString& label) const;
  // The message the user reads first for a text typed and committed: a field with a typing
  // check tells its typing refusal, else the commit's (empty: taken).
  CString FirstRefusalOf(const CString& text, const CString& label) const;
  // What a refusal of this verdict does to the text, as the user types or on commit.
  CCmdFieldPolicy::Act RefusalAct(BOOL bTyping, Verdict v) const;
  // When the field is checked: when its dialog's button reads it (OK, Apply, Add), or also
  // as the user types (a typing check).
  enum Moment { ON_COMMIT, ON_CHANGE };
  Moment GetMoment() const { return m_says.typing ? ON_CHANGE : ON_COMMIT; }

  // What the field's dialog says of it (replaces what was said before).
  CCmdNumberRule& Says(const CCmdFieldSays& says) {
    m_says = says;
    return *this;
  }
  const CCmdFieldSays& GetSays() const { return m_says; }
  // The range with the storage's limits, in current units: "[0,100]", "(0,)", "(,)".
  CString RangeText() const;
  CString UnitName() const;
  CString Accepts() const;
  CString RefusalMessage(const CString& label) const;

  // The range the value must lie in (internal units): the declared one, narrowed by the
  // storage's limits (an int, an unsigned).
  DB_CRange GetEffectiveRange() const;

 private:
  // BELOW or ABOVE for a value outside the range, else TAKEN.
  Verdict JudgeOutside(double v) const;
  static BOOL IsBelow(const DB_CRange& range, double v);
  // The text of one of the dialog's keys (formatted with its messages' number where they
  // give one).
  CString KeyText(const char* key) const;

  BOOL m_bValid = FALSE;
  int m_nUnitKind = 0;
  DB_CRange m_range;
  Storage m_storage = STORE_REAL;
  BOOL m_bWholeReal = FALSE;
  const char* m_pszFormat = nullptr;
  CCmdFieldSays m_says;
};
