// `svg ID PATH`: what a control of the current dialog painted, written as an SVG picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include "afx/AfxStyles.h"
#include "afx/AfxSvg.h"
#include "afx/CDialog.h"
#include "afx/CPaintDC.h"
#include "host/CScenarioCommands.h"
#include "tests/platform/host/HostScenarioTest.h"

namespace {

// The scenario lines below use these ids as plain numbers: "with 850" names the dialog, "svg 8501"
// the swatch, and 8599 is an id the dialog does not have, so these values and the script text must
// stay equal.
enum : int { IDD_SWATCH = 850, IDC_SWATCH = 8501, IDC_SWATCH_NOTE = 8502 };

const AFX_DLGITEM kSwatchItems[] = {
    {"STATIC", "", IDC_SWATCH, 5, 5, 100, 60, WS_CHILD | WS_VISIBLE, 0},
    {"STATIC", "note", IDC_SWATCH_NOTE, 5, 70, 100, 10, WS_CHILD | WS_VISIBLE, 0},
};
// The item count 2 must match the length of kSwatchItems; the template names the statics the
// dialog creates.
const AFX_DLGTEMPLATE kSwatchDialogs[] = {
    {IDD_SWATCH, "swatch", 0, 0, 120, 90, DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, "", 9,
     kSwatchItems, 2},
};
// Registered once per suite in SetUpTestSuite; only the dialog list is filled and the other lists
// are null with count 0.
const AFX_RESOURCE_TABLE kSwatchTable = {"test_host_svg", kSwatchDialogs, 1, nullptr, 0, nullptr, 0};

// A static taken over to paint a red rectangle, as a preview takes over its static.
class Swatch : public CWnd {
 public:
  // Counts paint calls, so a test can check whether the svg command made the control paint or
  // reused the picture it already had.
  int m_paints = 0;

 protected:
  // The brush is selected before Rectangle so the rectangle is filled red; the first test looks
  // for "#ff0000" in the written picture.
  void OnPaint() {
    ++m_paints;
    CPaintDC dc(this);
    CBrush red(RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.Rectangle(2, 2, 20, 10);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Swatch, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

class SwatchDlg : public CDialog {
 public:
  SwatchDlg() : CDialog(IDD_SWATCH, nullptr) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Subclassing comes after CDialog::OnInitDialog, once the dialog's controls exist; from then
    // on the static's paint messages reach Swatch::OnPaint.
    m_swatch.SubclassDlgItem(IDC_SWATCH, this);
    return TRUE;
  }
  // Cancel destroys the window rather than ending a modal loop, because OpenSwatch creates the
  // dialog modeless.
  void OnCancel() override { DestroyWindow(); }
  // The object deletes itself when its window is gone, so each test sets g_swatch to nullptr right
  // after DestroyWindow.
  void PostNcDestroy() override { delete this; }
  Swatch m_swatch;
};
SwatchDlg* g_swatch = nullptr;

// A test-only line that opens the swatch dialog, modeless and shown.
CScenarioStatus OpenSwatch(CScenarioContext&) {
  g_swatch = new SwatchDlg();
  if (!g_swatch->Create(IDD_SWATCH, nullptr)) return CScenarioStatus::Bad("no swatch");
  g_swatch->ShowWindow(SW_SHOW);
  return CScenarioStatus::Ok();
}
// Makes "open swatch" a line that scenario scripts can run, so a test can open the dialog from
// within a script.
const CScenarioCommandRegistrar s_open("open swatch", 0, 0, OpenSwatch);

class SvgCommand : public HostScenarioTest {
 protected:
  static void SetUpTestSuite() {
    // The module is static so it outlives this call for as long as the table stays registered.
    static AFX_EXTENSION_MODULE module;
    ASSERT_TRUE(RegisterTable(kSwatchTable, module));
  }
  void SetUp() override {
    // Each test writes under its own folder in the test temp directory, created before any script
    // runs.
    m_dir = std::filesystem::path(::testing::TempDir()) / "svg-command";
    std::filesystem::create_directories(m_dir);
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    // Reads the whole file as text; a file that cannot be opened gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::filesystem::path m_dir;
};

TEST_F(SvgCommand, WritesWhatTheControlPainted) {
  const std::filesystem::path file = m_dir / "swatch.svg";
  // A file left by an earlier run is removed, so an unwritten file cannot pass the comparison
  // below.
  std::filesystem::remove(file);
  CScenarioStatus s = Run("open swatch\nwith 850\nsvg 8501 \"" + file.string() + "\"\n");
  ASSERT_TRUE(s.IsOk()) << s.GetText().str() << m_out;
  EXPECT_EQ(m_out, "");
  ASSERT_NE(g_swatch, nullptr);
  EXPECT_EQ(g_swatch->m_swatch.m_paints, 1);  // the paint it owed, made first
  const std::string svg = Read(file);
  // The file holds exactly the SVG form of what the swatch recorded while it painted.
  EXPECT_EQ(svg, std::string(AfxSvgString(g_swatch->m_swatch.m_paint)));
  EXPECT_NE(svg.find("#ff0000"), std::string::npos);
  // Nothing owed the second time: the same picture, no new paint.
  const std::filesystem::path again = m_dir / "again.svg";
  s = Run("with 850\nsvg " + std::string("8501 \"") + again.string() + "\"\n");
  ASSERT_TRUE(s.IsOk()) << s.GetText().str() << m_out;
  EXPECT_EQ(g_swatch->m_swatch.m_paints, 1);
  EXPECT_EQ(Read(again), svg);
  g_swatch->DestroyWindow();
  g_swatch = nullptr;
}

TEST_F(SvgCommand, RefusedWithoutDialogOrControl) {
  const std::string path = (m_dir / "none.svg").string();
  // With no dialog open the command is refused: the run still ends Ok and the refusal only shows
  // in the output.
  CScenarioStatus s = Run("svg 8501 \"" + path + "\"\n");
  ASSERT_TRUE(s.IsOk());
  EXPECT_NE(m_out.find("refused"), std::string::npos);
  s = Run("open swatch\nwith 850\nsvg 8599 \"" + path + "\"\n");
  ASSERT_TRUE(s.IsOk());
  EXPECT_NE(m_out.find("refused"), std::string::npos);
  // Neither refused command created the file.
  EXPECT_FALSE(std::filesystem::exists(path));
  g_swatch->DestroyWindow();
  g_swatch = nullptr;
}

TEST_F(SvgCommand, UnwritablePathIsToldAndTheRunGoesOnToFailAtItsEnd) {
  CScenarioStatus s = Run("open swatch\nwith 850\nsvg 8501 /nonexistent-dir/x.svg\necho after\n");
  EXPECT_EQ(s.GetKind(), CScenarioStatus::failed);
  EXPECT_TRUE(s.IsWriteFailure());
  EXPECT_EQ(s.m_nLine, 3) << "the line that could not write";
  EXPECT_EQ(m_out,
            "cannot write /nonexistent-dir/x.svg\n"
            "after\n"
            "t.scn:3: could not write: svg 8501 /nonexistent-dir/x.svg\n"
            "  cannot write /nonexistent-dir/x.svg\n");
  // A failed expect after it is the run's result: the first fault a reader must fix.
  s = Run("with 850\nsvg 8501 /nonexistent-dir/x.svg\nexpect result 5\n");
  EXPECT_FALSE(s.IsWriteFailure());
  EXPECT_EQ(s.m_nLine, 3);
  g_swatch->DestroyWindow();
  g_swatch = nullptr;
}

}  // namespace
