// The base of tests that need a launch but not the whole game. A logged error fails the test unless it is
// taken.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace engine {

class EngineTest : public testing::Test {
 protected:
  ~EngineTest() override {
    runtime.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
  }

  void RunFrames(int count) {
    while (count-- > 0) runtime->RunFrame();
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  /// Ends this launch and begins another.
  void Relaunch() {
    runtime.reset();
    runtime = std::make_unique<Runtime>();
  }

  std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>();

 private:
  std::vector<std::string> _errors;
  LogListener _listener{[this](LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) _errors.push_back(message);
  }};
};

}  // namespace engine
