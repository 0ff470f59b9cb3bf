#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using LogTest = EngineTest;

TEST_F(LogTest, AListenerMayLogAndItsLineIsHeardAfterTheOneItHears) {
  std::vector<std::string> heard;
  const LogListener talker([](LogLevel, const std::string& line) { LogInfo("heard {}", line); });
  const LogListener recorder([&](LogLevel, const std::string& line) {
    heard.push_back(line);
    // One that goes as it hears leaves the others to hear the line.
    if (line == "last") LogListener([](LogLevel, const std::string&) {});
  });
  LogInfo("first");
  LogInfo("last");
  EXPECT_THAT(heard, ElementsAre("first", "heard first", "last", "heard last"))
      << "what a listener logs while it hears its own line goes only to standard error";
}

}  // namespace
}  // namespace engine
