/*
 * Prepares the section editor tests. SetUp registers a resource table that holds the test page's
 * template under two dialog ids, opens an extension module on that table, and makes the test page
 * the editor's page for kinds 1 and 2. TearDown puts the saved page builders back and releases the
 * module. The section tables are created on first use and connected to the document's database.
 * RunFactory opens the editor through the factory and checks whether the dialog took the queued
 * user script.
 */
#include "SectEditorFixture.h"

#include "afx/AfxStyles.h"
#include "frame/ICmdDialog.h"
#include "tests/common/FieldRefusal.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPage = DS_CONTROL | WS_CHILD;

// The ids match TestSectPage's enum. The four size edits take consecutive ids from
// IDC_TEST_SECT_SIZE1, because Fill and the page address them by offset 0 to 3.
const AFX_DLGITEM kPageItems[] = {
    {"EDIT", "", IDC_SECT_ITEM_NUMBER, 5, 5, 40, 12, kChild | WS_TABSTOP, 0},
    {"EDIT", "", IDC_TEST_SECT_NAME, 50, 5, 80, 12, kChild | WS_TABSTOP, 0},
    {"EDIT", "", IDC_TEST_SECT_SHAPE, 5, 20, 40, 12, kChild | WS_TABSTOP, 0},
    {"EDIT", "", IDC_TEST_SECT_SIZE1, 5, 35, 40, 12, kChild | WS_TABSTOP, 0},
    {"EDIT", "", IDC_TEST_SECT_SIZE1 + 1, 50, 35, 40, 12, kChild | WS_TABSTOP, 0},
    {"EDIT", "", IDC_TEST_SECT_SIZE1 + 2, 95, 35, 40, 12, kChild | WS_TABSTOP, 0},
    {"EDIT", "", IDC_TEST_SECT_SIZE1 + 3, 140, 35, 40, 12, kChild | WS_TABSTOP, 0},
    {"STATIC", "", IDC_TEST_SECT_VIEW, 5, 55, 150, 100, kChild, 0},
};
// Both templates use the same eight items, so the regular page and the value page show the same
// controls; the 8 must match kPageItems' length.
const AFX_DLGTEMPLATE kDialogs[] = {
    {IDD_TEST_SECT_PAGE, "", 0, 0, 300, 180, kPage, 0, "", 9, kPageItems, 8},
    {IDD_TEST_SECT_VALUE_PAGE, "", 0, 0, 300, 180, kPage, 0, "", 9, kPageItems, 8},
};
// The name here is the one AfxInitExtensionModule looks up in SetUp.
const AFX_RESOURCE_TABLE kTable = {"test_sect_page", kDialogs, 2, nullptr, 0, nullptr, 0};

}  // namespace

void SectEditorTest::SetUp() {
  HostDocTest::SetUp();
  AfxRegisterResourceTable(&kTable);
  ASSERT_TRUE(AfxInitExtensionModule(m_module, "test_sect_page"));
  new CDynLinkLibrary(m_module, FALSE);
  UsePage(1);
  UsePage(2);
}

void SectEditorTest::TearDown() {
  // Each pair holds the builder a kind had before UsePage replaced it.
  for (auto& [kind, old] : m_oldPages) CCMSectItemDlg::SetPageBuilder(kind, old);
  // The tables are released before the document, whose database they are connected to.
  m_sect.reset();
  m_secf.reset();
  doc.reset();
  AfxTermExtensionModule(m_module, FALSE);
  EXPECT_EQ(AfxGetQueuedScriptCount(), 0) << "a modal script was never taken by a dialog";
  HostDocTest::TearDown();
}

void SectEditorTest::UsePage(int nKind) {
  // SetPageBuilder returns the builder it replaces, which is kept so TearDown can restore it.
  m_oldPages.push_back({nKind, CCMSectItemDlg::SetPageBuilder(nKind, &TestSectPage::New)});
}

CClassSect& SectEditorTest::Sect() {
  if (!m_sect) {
    m_sect = std::make_unique<CClassSect>();
    m_sect->ConnectToDB(DB());
  }
  return *m_sect;
}

CClassSecf& SectEditorTest::Secf() {
  if (!m_secf) {
    m_secf = std::make_unique<CClassSecf>();
    m_secf->ConnectToDB(DB());
  }
  return *m_secf;
}

void SectEditorTest::AddH(UINT key, const char* name, int matl) {
  T_SECT_D s;
  s.Initialize();
  s.iType = SECT_TYPE_REGULAR;
  s.iMatlType = matl;
  s.strName = name;
  s.Part1.strShape = "H";
  // Sizes in metres, in the order h, b, tw, t1 that Fill also uses.
  const double sizes[] = {0.3, 0.15, 0.0065, 0.009};
  for (int i = 0; i < 4; ++i) s.Part1.BaseA.dSize[i] = sizes[i];
  ASSERT_TRUE(CSectUtil::CalcSectData(s));
  ASSERT_TRUE(Sect().TR_Add(key, s));
}

T_SECT_D SectEditorTest::Read(UINT key) {
  T_SECT_D s;
  EXPECT_TRUE(Sect().Get(key, s)) << "section " << key;
  return s;
}

int SectEditorTest::RunFactory(UINT key, std::function<void(CDialog&, CUserDriver&)> script, bool taken) {
  const int r = RunModal("CCMSectItemDlg", script, key);
  // A script no dialog took acted as nobody: the test would pass without its steps.
  EXPECT_EQ(AfxGetQueuedScriptCount(), taken ? 0 : 1) << "the dialog took its script: " << taken;
  AfxClearScriptQueue();
  return r;
}

TestSectPage* SectEditorTest::ShownPage(CDialog& dlg) {
  auto& editor = static_cast<CCMSectItemDlg&>(dlg);
  return static_cast<TestSectPage*>(editor.GetPage(editor.GetTabCtrl().GetShownTab()));
}

void SectEditorTest::Fill(CUserDriver& user, const char* name, const char* shape, const char* h, const char* b,
                          const char* tw, const char* t1) {
  user.Type(IDC_TEST_SECT_NAME, name);
  user.Type(IDC_TEST_SECT_SHAPE, shape);
  const char* sizes[] = {h, b, tw, t1};
  for (int i = 0; i < 4; ++i) user.Type(IDC_TEST_SECT_SIZE1 + i, sizes[i]);
}

CString SectEditorTest::LastMessage() {
  const AFX_MESSAGE_RECORD* m = AfxGetLastMessage();
  return m ? m->text : CString();
}

CString SectEditorTest::Refusal(CWnd& wnd, int id) {
  return CString(EditRefusal(&wnd, id).c_str());
}
