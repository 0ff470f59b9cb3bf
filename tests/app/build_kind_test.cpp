// The build that players run leaves out what only a developer needs, such as the debug lines of the log.
#include "engine/core/build_kind.h"

#include <gtest/gtest.h>

namespace dorvane {
namespace {

TEST(BuildKind, OnlyTheReleaseIsNotADebugBuild) {
  EXPECT_EQ(engine::IsDebugBuild, std::string_view(DORVANE_PRESET) != "release")
      << "preset " << DORVANE_PRESET;
}

}  // namespace
}  // namespace dorvane
