// A position as the user sees and types it: two or three coordinates in one edit, each a
// number of one rule (a length with its range, common/CCmdNumberRule.h), and the memory
// of the position the program last put in the edit (a pick, the pointer).
//
// Rules:
// - Show writes the coordinates in the current unit of the rule, in its format, joined by
//   ", ".
// - Read takes two or three numbers separated by a comma or blanks, the whole in optional
//   parentheses; a left-out z is 0. Each must be a number the rule takes (a plain decimal,
//   finite, inside the range once converted in); anything else reads nothing.
// - Untouched: while the edit holds the text Put wrote (the user left it alone, or typed it
//   again as it was shown), Get gives the position Put was given, every digit, whatever the
//   text rounds it to. Another text typed makes Get read the text.
// - Get refuses with the rule's one message (RefusalMessage of the label), taking the
//   focus to the edit with its text selected; Peek answers without a word.
// - Follow (the unit system changed; before: the units the text is in): the position Put
//   wrote, untouched, is put again in the units now; a position the user typed shows the
//   same coordinates in them, each kept whole as a typed quantity (db/DB_CTypedQuantity.h),
//   and back in the unit it was typed in the text exactly as typed; it stays the user's,
//   and while the edit shows the text Follow wrote, Peek and Get give the typed
//   coordinates (each judged by the rule's range). A text that is no position stays as
//   typed.
#pragma once
#include "common/CCmdNumberRule.h"
#include "db/DB_CTypedQuantity.h"

class CEdit;
class CUnitCtrl;
class CWnd;

class CCmdPositionText {
 public:
  explicit CCmdPositionText(const CCmdNumberRule& rule) : m_rule(rule) {}

  const CCmdNumberRule& GetRule() const { return m_rule; }
  CString Show(const double xyz[3]) const;
  BOOL Read(const CString& text, double xyz[3]) const;
  // The verdict on a text: EMPTY for nothing, NOT_NUMBER for one that is no position of two
  // or three decimal numbers, else the first refusal among its coordinates (BELOW, ABOVE,
  // TOO_BIG), TAKEN with xyz set.
  CCmdNumberRule::Verdict Judge(const CString& text, double xyz[3]) const;

  // The program's own position in the edit (CmdShowNotifying: the modify flag is cleared).
  void Put(CEdit& edit, const double xyz[3]);
  // The text the position gives, remembered as the edit's (for an edit whose owner writes
  // the text itself).
  CString Remember(const double xyz[3]);
  void Forget() { m_bHeld = FALSE; }
  // The position the edit stands for; 0 for a text the rule does not take.
  BOOL Peek(const CEdit& edit, double xyz[3]) const;
  // As Peek; a refused text shows the message (label: what the user reads beside the
  // edit) and takes the focus to the edit.
  BOOL Get(CEdit& edit, const CString& label, double xyz[3]) const;
  void Follow(CEdit& edit, const CUnitCtrl& before);

 private:
  CCmdNumberRule m_rule;
  BOOL m_bHeld = FALSE;
  double m_held[3] = {0, 0, 0};
  CString m_heldText;
  // A typed position converted by unit switches: the text as typed and its unit, each
  // coordinate's quantity with the text last shown for it, and the text Follow wrote.
  BOOL m_bTyped = FALSE;
  CString m_typedText;
  CString m_typedUnit;
  int m_nTypedCount = 0;
  DB_CTypedQuantity m_typed[3];
  CString m_typedShown[3];
  CString m_followedText;
  CString m_followedUnit;
  // The typed coordinates while the edit shows the text Follow wrote, in its units.
  BOOL PeekTyped(double xyz[3]) const;
};
