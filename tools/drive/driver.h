// The real game with no window, on simulated time, played through the same pointer as a player's finger. It
// draws only when asked. The game starts with the first call that lets time pass, so whatever is done to the
// modules before that (`Use<Preferences>()`, `Use<Device>()`, the settings) prepares the launch.
// What cannot be done throws, with the reason.
#pragma once

#include <mutex>

#include "app/game.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"

namespace dorvane::drive {

using namespace engine;

struct DriveOptions {
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  glm::ivec2 size{540, 960};
  std::string language = "en";
  std::optional<LocalTime> date;
  /// Makes it a distribution build whose remote values are the JSON object in this file.
  std::filesystem::path remoteFile;
  AudioMode audio = AudioMode::Silent;
  /// Holds each frame until the web requests under way have ended, since simulated time outruns any server.
  bool waitsForServers = true;
  /// For tests, which may stop or fail the saves' operations on the disk.
  std::shared_ptr<engine::FileOperations> fileOperations;
};

struct Screenshot {
  Picture picture;
  int drawCalls;
};

class Driver {
 public:
  explicit Driver(const DriveOptions& options);

  void RunFrames(int count);
  void Wait(double seconds);
  /// Runs frames until `condition` holds. False when it has not within `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  /// In pixels from the top left; the centre by default. The game hears of these in its next frame.
  void Press(std::optional<Vec2> pixel = {});
  void Move(Vec2 pixel);
  void Release();
  /// Presses and releases over real frames.
  void TapAt(Vec2 pixel);
  /// Taps the centre of `FindShown(name)`, unless there is none, or it is disabled or covered.
  void Tap(std::string_view name);

  /// The first shown object whose path ends in `name`. Whole names are preferred to the tails of longer ones.
  std::optional<ShownItem> FindShown(std::string_view name) const;
  bool IsShown(std::string_view name) const { return FindShown(name).has_value(); }
  bool CanTap(std::string_view name) const;

  Screenshot Shoot();
  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();

 private:
  std::mutex _errorsLock;
  std::vector<std::string> _errors;
  LogListener _listener;
  std::optional<OffscreenContext> _context;
  std::optional<Renderer> _renderer;
  Game _game;
  bool _waitsForServers;
  bool _started = false;
};

}  // namespace dorvane::drive
