#include "common/CCmdWrite.h"

#include "afx/AfxMessageBox.h"
#include "afx/CWnd.h"
#include "common/CCmdName.h"
#include "common/CCmdNumberFields.h"
#include "common/CmdText.h"
#include "db/DB_CScopedChange.h"

namespace {

// The module's words, where none of the window's fits.
const CCmdWriteWord kModuleWords[] = {
    {DB_WRITE_NAME, nullptr, CMD_WRITE_LENGTH},
    {DB_WRITE_NAME, CCmdName::kBlankKey, CMD_WRITE_EMPTY},
    {DB_WRITE_NAME, CCmdName::kControlKey, CMD_WRITE_CONTROL},
    {DB_WRITE_NAME_TAKEN, "IDS_CMD_GRID_NAME_IN_USE_s", CMD_WRITE_NAME},
    {DB_WRITE_FIELD, nullptr, CMD_WRITE_RULE},
    {DB_WRITE_FIELD, "IDS_CMD_WRITE_VALUE_RANGE_s", CMD_WRITE_ACCEPTS},
    {DB_WRITE_RULE, nullptr, CMD_WRITE_SAID},
    {DB_WRITE_KIND_HELD, "IDS_CMD_WRITE_KIND_HELD_u_s", CMD_WRITE_USE},
    {DB_WRITE_OK, CCmdWrite::kNotWritten},
};

}  // namespace

CCmdWrite::Tell CCmdWrite::Box(CWnd* pWnd) {
  return [pWnd](const CString& text, int focus) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    CWnd* control = pWnd && focus && pWnd->m_hWnd ? pWnd->GetDlgItem(focus) : nullptr;
    if (control) control->SetFocus();
  };
}

CCmdWrite::CCmdWrite(CWnd* pWnd, std::span<const CCmdWriteWord> words, CCmdWriteFieldOf fieldOf)
    : CCmdWrite(Box(pWnd), words, std::move(fieldOf)) {}

CCmdWrite::CCmdWrite(CCmdNumberFields& fields, std::span<const CCmdWriteWord> words, CCmdWriteFieldOf fieldOf)
    : CCmdWrite([&fields](const CString& text, int focus) { fields.RefuseField(focus, text); }, words,
                std::move(fieldOf)) {}

CCmdWrite::CCmdWrite(Tell tell, std::span<const CCmdWriteWord> words, CCmdWriteFieldOf fieldOf)
    : m_tell(std::move(tell)), m_words(words.begin(), words.end()), m_fieldOf(std::move(fieldOf)) {}

CCmdWrite::~CCmdWrite() = default;
CCmdWrite::CCmdWrite(CCmdWrite&&) noexcept = default;

BOOL CCmdWrite::Begin(DB_CDataBase* db) {
  if (m_pChange) return TRUE;
  auto change = std::make_unique<DB_CScopedChange>(db);
  if (change->IsOpen()) {
    m_pChange = std::move(change);
    return TRUE;
  }
  return Refuse(NoTable());
}

BOOL CCmdWrite::Commit() {
  if (!m_pChange) return m_bTold ? FALSE : Refuse(DB_CWriteRefusal());
  const std::unique_ptr<DB_CScopedChange> change = std::move(m_pChange);
  if (change->Commit()) return TRUE;
  return Refuse(DB_CWriteRefusal());
}

BOOL CCmdWrite::Refuse(const DB_CWriteRefusal& why) {
  const CCmdWriteRefusal own(why, m_words, m_fieldOf);
  const CCmdWriteRefusal module(why, kModuleWords, m_fieldOf);
  // A name refused is told why (blank, too long, a control character), and a rule across
  // fields or records in the module's words for it, wherever the window has only its
  // catch-all for it: one rule for names, one text a rule, in every window.
  const BOOL nameSaid = (why.kind == DB_WRITE_NAME || why.kind == DB_WRITE_RULE) && own.IsCatchAll() &&
                        module.IsTold() && !module.IsCatchAll();
  if (own.IsTold() && !nameSaid) {
    TellOnce(own.Text(), own.Focus());
    return FALSE;
  }
  TellOnce(module.Text(), module.Focus());
  return FALSE;
}

void CCmdWrite::TellUse(const DB_CRefusal& why) {
  TellOnce(m_inUseHead ? CmdText(m_inUseHead) + "\n" + why.Text() : why.Text(), 0);
}

// A refusal fails the group this CCmdWrite holds: nothing of it is kept, and its Commit
// answers 0.
void CCmdWrite::TellOnce(const CString& text, int focus) {
  if (m_pChange) m_pChange->Rollback();
  if (m_bTold) return;
  m_bTold = TRUE;
  if (m_tell) m_tell(text, focus);
}
