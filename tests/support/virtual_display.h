// An X server with no monitor, whose pixels a test can read and whose mouse it can move.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "support/process.h"

class VirtualDisplay {
 public:
  explicit VirtualDisplay(glm::ivec2 size);
  ~VirtualDisplay();

  /// "DISPLAY=:N", for the front of a command.
  const std::string& Variable() const { return _variable; }
  engine::Color At(glm::ivec2 pixel) const;
  /// Runs xdotool, such as {"mousedown", "1"}.
  void Input(std::vector<std::string> arguments) const;

 private:
  glm::ivec2 _size;
  TempFolder _folder;
  Process _server;
  std::string _variable;
};
