/*
 * Shows the model's single project record as twenty text edits, with five read-only facts about
 * the model file beside them, and stores the edited record on OK. OnInitDialog reads the record
 * through the project table, keeps it in m_read and spreads it over m_strField through FieldOf.
 * ReadFileFacts fills m_strFact from the document's path. DoDataExchange moves both arrays to and
 * from their edits by the id tables. OnOK lays m_strField over a copy of m_read and hands both
 * records to CmdEditsToWrite, which decides whether anything is added.
 */
#include "analysis/CCMEtcPrjConf.h"

#include "afx/AfxMessageBox.h"
#include "afx/CDataExchange.h"
#include "common/CCmdWrite.h"
#include "common/CmdRecordEdits.h"
#include "common/CmdModel.h"
#include "common/CmdText.h"
#include "db/CClassPjcf.h"
#include "db/CDBDoc.h"
#include "frame/ICmdDialog.h"
#include "res/resource.h"
#include "ui/CFileCtrl.h"

IMPLEMENT_DYNAMIC(CCMEtcPrjConf, CDlgMove)

BEGIN_MESSAGE_MAP(CCMEtcPrjConf, CDlgMove)
  ON_BN_CLICKED(IDC_PRJ_DETAILS, &CCMEtcPrjConf::OnDetails)
END_MESSAGE_MAP()

namespace {

// The edits of the record's fields, in the record's order.
const int kFieldIds[CCMEtcPrjConf::FIELDS] = {
    IDC_PRJ_PROJECT,    IDC_PRJ_VERSION,    IDC_PRJ_USER,       IDC_PRJ_EMAIL,      IDC_PRJ_ADDRESS,
    IDC_PRJ_PHONE,      IDC_PRJ_FAX,        IDC_PRJ_CLIENT,     IDC_PRJ_TITLE,      IDC_PRJ_SIGN_NAME1,
    IDC_PRJ_SIGN_NAME2, IDC_PRJ_SIGN_NAME3, IDC_PRJ_SIGN_NAME4, IDC_PRJ_SIGN_NAME5, IDC_PRJ_SIGN_DATE1,
    IDC_PRJ_SIGN_DATE2, IDC_PRJ_SIGN_DATE3, IDC_PRJ_SIGN_DATE4, IDC_PRJ_SIGN_DATE5, IDC_PRJ_DESC,
};
// Indexed by the FACT_ values below, so the two must list the facts in the same order.
const int kFactIds[CCMEtcPrjConf::FACTS] = {IDC_PRJ_FILE_NAME, IDC_PRJ_FILE_CREATED, IDC_PRJ_FILE_FOLDER,
                                            IDC_PRJ_FILE_MODIFIED, IDC_PRJ_FILE_SIZE};
enum { FACT_NAME, FACT_CREATED, FACT_FOLDER, FACT_MODIFIED, FACT_SIZE };

// The first nine fields, in record order. FieldOf maps indexes 0 to 8 through these pointers, so
// their count sets where the signature names start.
CString T_PJCF_D::* const kScalars[] = {&T_PJCF_D::project, &T_PJCF_D::version, &T_PJCF_D::user,
                                        &T_PJCF_D::email,   &T_PJCF_D::address, &T_PJCF_D::phone,
                                        &T_PJCF_D::fax,     &T_PJCF_D::client,  &T_PJCF_D::title};
constexpr int kScalarCount = (int)(sizeof kScalars / sizeof kScalars[0]);

// CTime::Format codes: day/month/year, two spaces, then the 24-hour time.
const char kDateFormat[] = "%d/%m/%Y  %H:%M";

}  // namespace

CCMEtcPrjConf::CCMEtcPrjConf(CWnd* pParent) : CDlgMove(IDD_CMD_PRJ_CONF, pParent) {}

// Maps a field index to its member by subtracting each block's size in turn. For example, i = 10
// is past the nine scalars and becomes signName[1]. Any i at or past 9 + 2 * SIGNS returns desc.
CString& CCMEtcPrjConf::FieldOf(T_PJCF_D& rec, int i) {
  if (i < kScalarCount) return rec.*kScalars[i];
  i -= kScalarCount;
  if (i < T_PJCF_D::SIGNS) return rec.signName[i];
  i -= T_PJCF_D::SIGNS;
  if (i < T_PJCF_D::SIGNS) return rec.signDate[i];
  return rec.desc;
}

// Division truncates: 2047 bytes gives "1 Kbyte", 1536 gives "1 Kbyte", 1023 gives "1023 bytes",
// and 0 gives "0 byte" because the plural needs more than one.
CString CCMEtcPrjConf::FormatFileSize(unsigned long long nBytes) {
  const unsigned long long nKbytes = nBytes / 1024;
  CString s;
  if (nKbytes > 0) s.Format("%llu %s", nKbytes, nKbytes > 1 ? "Kbytes" : "Kbyte");
  else s.Format("%llu %s", nBytes, nBytes > 1 ? "bytes" : "byte");
  return s;
}

// At most one slash is removed: "/a/b/" becomes "/a/b", "/a//" becomes "/a/", and "/" stays as it
// is because its length is 1.
CString CCMEtcPrjConf::TrimFolder(const CString& strFolder) {
  CString s = strFolder;
  if (s.GetLength() > 1 && s[s.GetLength() - 1] == '/') s = s.Left(s.GetLength() - 1);
  return s;
}

// Runs in both directions. UpdateData(TRUE) also reads the facts back into m_strFact, but OnOK
// never uses them.
void CCMEtcPrjConf::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  for (int i = 0; i < FIELDS; ++i) DDX_Text(pDX, kFieldIds[i], m_strField[i]);
  for (int i = 0; i < FACTS; ++i) DDX_Text(pDX, kFactIds[i], m_strFact[i]);
}

BOOL CCMEtcPrjConf::OnInitDialog() {
  CDlgMove::OnInitDialog();
  // With no document, m_pMDBCtrl stays null, the table lookups find nothing, and the record keeps
  // its initial values.
  m_pDoc = CDBDoc::m_pDBDoc;
  m_pMDBCtrl = m_pDoc ? m_pDoc->GetMDBCtrl() : nullptr;

  T_PJCF_D rec;
  // Initializing first means m_read holds the initial values when there is no table. m_read is the
  // baseline OnOK compares the edits against.
  rec.Initialize();
  if (CClassPjcf* table = CmdModelTable<CClassPjcf>(m_pMDBCtrl)) table->Get(rec);
  m_read = rec;
  for (int i = 0; i < FIELDS; ++i) m_strField[i] = FieldOf(rec, i);

  // The facts are read before UpdateData(FALSE) so they reach their edits on first display.
  ReadFileFacts();
  UpdateData(FALSE);
  // The details button is only hidden; OnDetails stays wired to it.
  if (CWnd* pDetails = GetDlgItem(IDC_PRJ_DETAILS)) pDetails->ShowWindow(SW_HIDE);
  UpdateData(FALSE);
  return TRUE;
}

void CCMEtcPrjConf::ReadFileFacts() {
  for (CString& s : m_strFact) s.Empty();
  const CString path = m_pDoc ? m_pDoc->GetPathName() : CString();
  if (path.IsEmpty()) return;
  CFileCtrl file(path);
  CFileStatus status;
  file.GetFileStatus(status);
  m_strFact[FACT_NAME] = file.GetFileName();
  m_strFact[FACT_CREATED] = status.m_ctime.Format(kDateFormat);
  m_strFact[FACT_FOLDER] = TrimFolder(file.GetFilePath());
  m_strFact[FACT_MODIFIED] = status.m_mtime.Format(kDateFormat);
  m_strFact[FACT_SIZE] = FormatFileSize(status.m_size);
}

void CCMEtcPrjConf::OnOK() {
  // A failed exchange keeps the dialog open with nothing written.
  if (!UpdateData(TRUE)) return;
  // Starting from m_read keeps any record members outside the twenty fields as they were read.
  T_PJCF_D edited = m_read;
  for (int i = 0; i < FIELDS; ++i) FieldOf(edited, i) = m_strField[i];
  // The dialog's word on a refused save, whatever the reason.
  static const CCmdWriteWord kNotStored[] = {{DB_WRITE_OK, "IDS_CMD_PRJCONF_STORE_ERROR"}};
  CClassPjcf* table = CmdModelTable<CClassPjcf>(m_pMDBCtrl);
  T_PJCF_D rec;
  // When CmdEditsToWrite yields nothing to write, as when no field changed, the dialog closes
  // without a write. When the add is refused, the message is shown and the dialog stays open.
  if (CmdEditsToWrite(table, 1, m_read, edited, rec) && !CCmdWrite(this, kNotStored).Add(table, rec)) return;
  CDialog::OnOK();
}

// Opens the dialog registered as "CCMEtcPjst" through the dialog factory, modally and with no
// parent.
void CCMEtcPrjConf::OnDetails() { ICmdDialog::DoModal("CCMEtcPjst", nullptr); }
