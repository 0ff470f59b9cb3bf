#include "support/engine_test.h"

namespace engine {
namespace {

class Leaf final : public Component {};
class Never final : public Component {};
class Base : public Component {};
class Derived : public Base {};

using LookupTest = EngineTest;

// A final class is found through its own list: that must still be the first active one, and nothing once
// none is left or none was ever made.
TEST_F(LookupTest, AFinalClassIsFoundAmongTheActiveInTheOrderTheyCame) {
  Object::Spawn("other").Add<Derived>();
  Object& first = Object::Spawn("first");
  first.Add<Leaf>();
  Object::Spawn("second").Add<Leaf>();
  EXPECT_FALSE(FindComponent<Never>());
  EXPECT_EQ(&FindComponent<Leaf>()->Owner(), &first);
  EXPECT_EQ(FindComponent<Base>()->Owner().Name(), "other");

  first.SetActive(false);
  EXPECT_EQ(FindComponent<Leaf>()->Owner().Name(), "second");
  RequireObject("second").Destroy();
  RunFrames(1);
  EXPECT_FALSE(FindComponent<Leaf>());
  first.SetActive(true);
  EXPECT_EQ(&FindComponent<Leaf>()->Owner(), &first);
}

}  // namespace
}  // namespace engine
