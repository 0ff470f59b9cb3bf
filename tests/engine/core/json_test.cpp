/*
 * Sends JSON through its text and CBOR forms and checks that cut-off, deeply nested or mistyped
 * input ends in a JsonError.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, SurvivesBothForms) {
  const std::string text = R"({"a":[1,-2.5,"ü",null],"b":{"c":true}})";
  EXPECT_EQ(Json::FromCbor(Json::Parse(text).ToCbor()).Dump(), text);
}

TEST(Json, DamagedInputAndWrongTypesThrow) {
  const std::string whole = Json::Parse(R"({"a":[1,2,"three"]})").ToCbor();
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Json::FromCbor(whole.substr(0, size)), JsonError);
  }
  // In CBOR this byte opens an array of one item, so a million of them nest as deep as the
  // brackets below. Both must end in an error and not use up the stack.
  EXPECT_THROW(Json::FromCbor(std::string(1'000'000, '\x81')), JsonError);
  EXPECT_THROW(Json::Parse(std::string(1'000'000, '[')), JsonError);
  EXPECT_THROW(Json::Parse("4000000000").AsInt(), JsonError);
  EXPECT_THROW(Json::Parse("[]").At("a"), JsonError);
}

}  // namespace
}  // namespace engine
