/*
 * Runs Xvfb as a child process, learns the display number from its output, reads pixels from the
 * screen file it keeps and sends input through xdotool.
 */
#include "support/virtual_display.h"

#include <fmt/core.h>

#include <csignal>

VirtualDisplay::VirtualDisplay(glm::ivec2 size)
    : _size(size),
      _server({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y), "-fbdir", _folder.Path()}) {
  // The newline shows that the whole number has arrived: a half-written 12 would be read as 1.
  if (!Eventually([&] { return _server.Output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb does not start: " + _server.Log());
  }
  _variable = fmt::format("DISPLAY=:{}", std::stoi(_server.Output()));
}

VirtualDisplay::~VirtualDisplay() {
  _server.Signal(SIGTERM);
  _server.Wait();
}

// The server keeps its screen in a file that ends with the pixels, four bytes each, blue first.
engine::Color VirtualDisplay::At(glm::ivec2 pixel) const {
  std::ifstream screen(_folder / "Xvfb_screen0", std::ios::binary);
  std::uint32_t value = 0;
  // Counting back from the end skips the file's header: at 100x50, pixel (0, 0) is at -20000 and
  // (99, 49) at -4.
  screen.seekg(4 * ((pixel.y - _size.y) * _size.x + pixel.x), std::ios::end);
  screen.read(reinterpret_cast<char*>(&value), sizeof value);
  return engine::Rgb(value);
}

void VirtualDisplay::Input(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {_variable, "xdotool"});
  Process xdotool(std::move(arguments));
  if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Log());
}
