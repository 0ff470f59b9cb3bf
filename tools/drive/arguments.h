// The words of one command, read from left to right. Whatever is missing or malformed throws.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace dorvane::drive {

class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool AtEnd() const { return _rest.empty(); }
  std::string Word();
  std::string OneOf(std::initializer_list<std::string_view> choices);
  double Number();
  engine::Vec2 Point();
  /// All that is left, spaces included.
  std::string Rest();

 private:
  std::string_view _rest;
};

}  // namespace dorvane::drive
