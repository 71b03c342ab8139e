// The levels page through cmdhost's lines: a test command opens it in the test host
// dialog on the current document; the user's lines name the page's controls by id.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "host/CHostSession.h"
#include "host/CScenarioCommands.h"
#include "host/CScenarioRunner.h"
#include "tests/levels/LevelsPageHost.h"

namespace {

// The page the command opened; a test ends it.
std::unique_ptr<CLevelsPageHost> s_host;

// Registering from the constructor of a static object makes the command known before any test
// runs.
struct LevelsPageCommand {
  LevelsPageCommand() {
    CScenarioCommands::Register("test levels page", 0, 0, [](CScenarioContext& ctx) {
      // The page lives in s_host so that it outlives the command's callback. A failed
      // CreateModeless reports "no levels page".
      s_host = std::make_unique<CLevelsPageHost>();
      if (!s_host->CreateModeless()) return CScenarioStatus::Bad("no levels page");
      // Makes the page the session's dialog, so the lines that follow act on its controls by id.
      ctx.Session().m_pDialog = s_host.get();
      return CScenarioStatus::Ok();
    });
  }
} s_levelsPageCommand;

TEST(LevelsPageScenario, StandardFloorsTowersAndStoriesAreMadeFromTheLines) {
  CScenarioRunner runner;
  std::ostringstream out;
  // Expected effects: three plans exist after the first click. Typing 11 brings the tower count to
  // 12. Typing 0 is refused with IDS_CMD_STOR_NUMBER_POSITIVE and the count stays 12, then 1
  // brings it to 13. On tower tab 1, story 3 is named 50002F and has planKey 3.
  CScenarioStatus s = runner.RunText("levels.scn",
                                     "new\n"
                                     "test levels page\n"
                                     "type 16372 2\n"
                                     "rows 16371 1\n"
                                     "click 16363\n"
                                     "expect count PLAN 3\n"
                                     "expect field PLAN 2 name P50001\n"
                                     "type 16375 11\n"
                                     "click 16365\n"
                                     "expect count MDUL 12\n"
                                     "type 16375 0\n"
                                     "click 16365\n"
                                     "expect message key IDS_CMD_STOR_NUMBER_POSITIVE\n"
                                     "expect count MDUL 12\n"
                                     "type 16375 1\n"
                                     "click 16365\n"
                                     "expect count MDUL 13\n"
                                     "tab 16391 #1\n"
                                     "choose 16384 P50002\n"
                                     "type 16378 2\n"
                                     "click 16368\n"
                                     "expect field STOR 2 mdulKey 2\n"
                                     "expect field STOR 3 name 50002F\n"
                                     "expect field STOR 3 planKey 3\n"
                                     "show grid 16377\n",
                                     out);
  // The page is destroyed before the checks, as the comment on s_host requires of each test.
  s_host.reset();
  EXPECT_TRUE(s.IsOk()) << out.str() << s.GetText().str();
  std::string text = out.str();
  // The grid shown by the last line must include the new story's name, 50002F.
  EXPECT_NE(std::string::npos, text.find("50002F")) << text;
}

}  // namespace
