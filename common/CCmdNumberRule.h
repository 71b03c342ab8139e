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
// - A field's own dialog may say more of it (CCmdFieldSays, given with Says): its own
//   message for each kind of refusal, when it is checked, what a refusal does to the text,
//   and what becomes of an empty text, a fraction in a whole field or a value outside the
//   range. What it says wins; what it leaves unsaid is the layer's rule above. A value that
//   is no finite number, or does not fit the field's storage, is refused whatever it says.
// - A field whose dialog passes over a text it cannot read (quiet) passes over only a text
//   that is no number at all: an empty one, letters, a bad formula. A number the field
//   cannot take (a fraction in a whole field, one too big to hold, one outside the range)
//   is refused with the field's message like any other field's: a number the user typed is
//   never dropped while the dialog goes on.
// - A stored value (one the user did not type: a model saved before the range was
//   declared) is judged by JudgeStored: outside the range it gets the verdict a typed one
//   would (BELOW, ABOVE), so that its dialog asks for a value in range before it writes.
#pragma once
#include "afx/CString.h"
#include "db/DBField.h"

// What a field's dialog says of one number field. Every member left at its default leaves
// that point to the layer.
struct CCmdFieldSays {
  // When the field is checked: when its dialog's button reads it (OK, Apply, Add), also as
  // the user types (its dialog hands each change to CCmdNumberFields::OnFieldChange), or
  // also when it loses the focus (OnFieldLeave).
  enum Moment { ON_COMMIT, ON_CHANGE, ON_LEAVE };
  // What a refusal does to the text: keep it (selected), empty it, or show resetTo; SAME
  // (for outsideAct only): as act.
  enum Act { KEEP, EMPTY, RESET, SAME };
  // A value outside the range: refused, stored as typed, or held to the nearer bound.
  enum Outside { REFUSE, STORE, HOLD };

  // Message keys, by what is wrong with the text. One left null falls back: an empty text,
  // a bad formula, a number that is not whole and one too big or too small to hold
  // ("1e400", "1e-400") to notNumber; each to any; then the layer's one message.
  const char* any = nullptr;
  const char* notNumber = nullptr;
  const char* empty = nullptr;
  const char* badFormula = nullptr;
  const char* notWhole = nullptr;
  const char* below = nullptr;
  const char* above = nullptr;
  const char* tooBig = nullptr;

  Moment moment = ON_COMMIT;
  Act act = KEEP;
  // What the refusal of a number outside the range (below, above; as typed or on commit)
  // does to the text, where it differs from act (a text that is no number kept, a value
  // out of range reset).
  Act outsideAct = SAME;
  double resetTo = 0.0;  // internal units
  Outside outside = REFUSE;
  bool truncate = false;      // a whole field takes a real and keeps its whole part (2.7 -> 2)
  bool emptyTaken = false;    // an empty text reads as emptyValue
  double emptyValue = 0.0;    // internal units
  bool readDisabled = false;  // read and stored while its edit is disabled
  // A text that is no number (empty, letters, a bad formula) is passed over without a
  // word: nothing is told, the text stays as typed and the value as it was (a dialog whose
  // parser leaves its output alone); Message and RefusalOf then give an empty text. A
  // number the field cannot take is still refused with its message (PassesOver).
  bool quiet = false;
  // The check as the user types, where it differs from the one on commit: its own range
  // (internal units) and message; the commit check still follows on OK.
  bool typingRange = false;
  DB_CRange typing{};
  const char* typingKey = nullptr;
  // The check as the user types refuses a number outside its range only: a text that is no
  // number (yet: a sign alone, "1e") passes it and is left to the commit.
  bool typingOutsideOnly = false;
  // What a refusal as the user types does to the text, where it differs from act.
  bool typingActs = false;
  Act typingAct = KEEP;
  // The dialog's keys of this field are formats of one whole number (a "%d" in their
  // texts): the message is the text formatted with number.
  bool numbered = false;
  int number = 0;
};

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
  // dialog says of an empty text, a fraction and a value outside the range applied).
  Verdict Judge(const CString& text, double& internal) const;
  // The check as the user types: TAKEN, or why not (the typing range where one is said).
  Verdict JudgeTyping(const CString& text) const;
  // The verdict on a value the field shows but the user did not type (internal units): not
  // finite TOO_BIG; outside the range BELOW or ABOVE, but where the field's dialog stores a
  // value outside as it is (within the storage); else TAKEN. A value held to the range when
  // typed is not held here: it is refused, for the user to say which value is meant.
  Verdict JudgeStored(double internal) const;
  // Whether the field's dialog passes a text of this verdict over without a word: a quiet
  // field's text that is no number.
  BOOL PassesOver(Verdict v) const {
    return m_says.quiet && (v == EMPTY || v == NOT_NUMBER || v == BAD_FORMULA);
  }
  // The message of a refusal: the dialog's own key where it names one, else RefusalMessage.
  CString Message(Verdict v, const CString& label) const;
  CString TypingMessage(Verdict v, const CString& label) const;
  // The message a text brings up on commit (empty: taken).
  CString RefusalOf(const CString& text, const CString& label) const;
  // The message the user reads first for a text typed and committed: a field checked as
  // the user types tells its typing refusal, else the commit's (empty: taken).
  CString FirstRefusalOf(const CString& text, const CString& label) const;
  // What a refusal does to the text: as the user types, typingAct where the dialog says
  // one; a number outside the range, outsideAct where it says one; else act.
  CCmdFieldSays::Act RefusalAct(BOOL bTyping, Verdict v) const {
    if (bTyping && m_says.typingActs) return m_says.typingAct;
    const bool outside = v == BELOW || v == ABOVE;
    return outside && m_says.outsideAct != CCmdFieldSays::SAME ? m_says.outsideAct : m_says.act;
  }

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
  // BELOW or ABOVE for a value outside the range, as the dialog's outside rule says (HOLD
  // and, within the storage, STORE: TAKEN, the value to be held or kept by the caller).
  Verdict JudgeOutside(double v, CCmdFieldSays::Outside outside) const;
  static BOOL IsBelow(const DB_CRange& range, double v);
  // The text of one of the dialog's keys (formatted with its number where it says so).
  CString KeyText(const char* key) const;
  // A range narrowed by the storage's limits.
  DB_CRange GetEffectiveRange(const DB_CRange& range) const;

  BOOL m_bValid = FALSE;
  int m_nUnitKind = 0;
  DB_CRange m_range;
  Storage m_storage = STORE_REAL;
  BOOL m_bWholeReal = FALSE;
  const char* m_pszFormat = nullptr;
  CCmdFieldSays m_says;
};
