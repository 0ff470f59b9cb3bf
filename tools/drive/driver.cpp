/*
 * Runs the game frame by frame and feeds it through the shared pointer, so that time moves only
 * inside RunFrames. Waiting and tapping are built on that method, which also starts the game and
 * reports a quit or a crash by throwing. Names are resolved against what the interface shows at
 * that moment, and pictures are composed only on request.
 */
#include "drive/driver.h"

#include "drive/event_log.h"
#include "engine/ui/pointer.h"
#include "services/http/http_client.h"
#include "services/settings.h"

namespace dorvane::drive {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int FramesHeldInTap = 3;
constexpr int FramesAfterTap = 2;

// Rounds to the nearest frame: 0.5 seconds make 30 frames, and 0.005 make none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * FramesPerSecond)); }

bool IsReachable(const ShownItem& item) {
  if (item.tappable) return *item.tappable;
  // Not a control itself: it may hold one, or be the label on one.
  const Handle<Object> hit = Use<Interface>().HitTest(item.rect.Center());
  return hit && (hit->IsWithin(*item.object) || item.object->IsWithin(*hit));
}

}  // namespace

Driver::Driver(const DriveOptions& options)
    : _listener([this](LogLevel level, const std::string& message) {
        // The same lock guards TakeErrors, so a message can arrive while the list is being taken.
        const std::scoped_lock lock(_errorsLock);
        if (level == LogLevel::Error) _errors.push_back(message);
      }),
      _game({.dataFolder = options.dataFolder,
             .seed = options.seed,
             .audio = options.audio,
             .fileOperations = options.fileOperations}),
      _waitsForServers(options.waitsForServers) {
  // The log subscribes when it is made, so it is made here, before the launch can send its first
  // events.
  Use<EventLog>();
  Device& device = Use<Device>();
  device.SetScreen({options.size.x, options.size.y});
  device.SetLanguageCode(options.language);
  if (options.date) device.SetLocalTime(*options.date);
  if (!options.remoteFile.empty()) {
    device.SetVariable("FASTLANE_DISTRIBUTION", "true");
    Use<services::Settings>().remoteConfig = std::filesystem::absolute(options.remoteFile).string();
  }
}

void Driver::RunFrames(int count) {
  for (; count > 0; --count) {
    if (!_started) _game.Start();
    _started = true;
    if (Use<Device>().IsQuitting()) throw std::runtime_error("The game has quit");
    // After a crash no further frame is run, and each later call that asks for frames throws
    // again.
    if (!Use<Device>().HasCrashed()) _game.RunFrame();
    if (Use<Device>().HasCrashed()) throw std::runtime_error("The game has crashed");
    if (_waitsForServers) Use<services::HttpClient>().WaitForAnswers();
  }
}

// Any positive time runs at least one frame, even 0.001 seconds, which would round to none.
void Driver::Wait(double seconds) { RunFrames(seconds > 0 ? std::max(FramesIn(seconds), 1) : 0); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame and once more after the last, so zero seconds just
  // tests it.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    RunFrames(1);
  }
  return true;
}

void Driver::Press(std::optional<Vec2> pixel) {
  Use<Pointer>().Press(pixel.value_or(Interface::ScreenSize() / 2.f));
}

void Driver::Move(Vec2 pixel) { Use<Pointer>().Move(pixel); }

void Driver::Release() { Use<Pointer>().Release(); }

void Driver::TapAt(Vec2 pixel) {
  Press(pixel);
  // The game hears of the pointer in its next frame, so the press needs frames of its own before
  // the release.
  RunFrames(FramesHeldInTap);
  Release();
  RunFrames(FramesAfterTap);
}

void Driver::Tap(std::string_view name) {
  const std::optional<ShownItem> item = FindShown(name);
  if (!item) throw std::runtime_error(fmt::format("Nothing shown is named {}", name));
  if (!IsReachable(*item)) throw std::runtime_error(fmt::format("{} is disabled or covered", item->path));
  TapAt(item->rect.Center());
}

std::optional<ShownItem> Driver::FindShown(std::string_view name) const {
  const std::vector<ShownItem> shown = Use<Interface>().Shown();
  // The first pass takes whole names only. "Play" finds "Menu/Play" even if "Menu/AutoPlay" is
  // shown earlier, and the second pass would accept the latter.
  for (const std::string& ending : {fmt::format("/{}", name), std::string(name)}) {
    for (const ShownItem& item : shown) {
      if (item.path == name || item.path.ends_with(ending)) return item;
    }
  }
  return std::nullopt;
}

bool Driver::CanTap(std::string_view name) const {
  const std::optional<ShownItem> item = FindShown(name);
  return item && IsReachable(*item);
}

Screenshot Driver::Shoot() {
  // Both are made at the first shot and kept for later ones, the context before the renderer.
  if (!_context) _context.emplace();
  if (!_renderer) _renderer.emplace();
  const int drawCalls = _renderer->Draw(_game.Compose());
  return {_renderer->ReadPicture(), drawCalls};
}

std::vector<std::string> Driver::TakeErrors() {
  const std::scoped_lock lock(_errorsLock);
  return std::exchange(_errors, {});
}

}  // namespace dorvane::drive
