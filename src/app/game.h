// One launch of the game, the same for the window, the drive tool and the tests.
//
// Making it installs the platform: saves, settings, device, sound. The host may then adjust those, and
// `Start` brings up the services and the first scene. Destroying it quits as a closed window does.
#pragma once

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/render/frame.h"
#include "engine/storage/files.h"

namespace dorvane {

struct Platform {
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  engine::AudioMode audio = engine::AudioMode::Silent;
  std::unique_ptr<engine::DeviceBackend> device = std::make_unique<engine::DeviceBackend>();
  /// For tests, which may stop or fail the saves' operations on the disk.
  std::shared_ptr<engine::FileOperations> fileOperations = nullptr;
};

class Game {
 public:
  explicit Game(Platform platform);
  ~Game();

  /// Throws, with one line for the player, when the fonts or the assets are missing.
  void Start();
  void RunFrame() { _runtime.RunFrame(); }
  /// What the screen shows now.
  engine::Frame Compose() const;

 private:
  engine::Runtime _runtime;
};

}  // namespace dorvane
