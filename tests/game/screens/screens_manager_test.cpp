/*
 * Checks that starting the screens manager with one of its screens absent throws and logs a single
 * error naming that screen. The tree is built by hand with ten named children, "ChestBoxScreen"
 * left out, and Initialize is called directly.
 */
#include "game/screens/quillmar_screens_manager.h"

#include "game/startup/tools_finder.h"
#include "support/engine_test.h"

namespace dorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ScreensManagerTest = EngineTest;

TEST_F(ScreensManagerTest, AMissingScreenStopsTheGameAsTheManagerStartsNamingIt) {
  namespace names = QuillmarScreensName;
  Object& root = Object::Spawn(ToolsNames::QuillmarScreensName).SetActive(false);
  auto& manager = root.Add<QuillmarScreensManager>();
  for (const char* name : {names::Start, names::Settings, names::GDPR, names::Game, names::Pause, names::Fail,
                           names::Final, names::RateUs, names::CharacterShop, names::ChestRoom})
    root.AddChild(name);

  EXPECT_ANY_THROW(manager.Initialize());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"ChestBoxScreen\"")));
}

}  // namespace
}  // namespace dorvane
