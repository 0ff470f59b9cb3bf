/*
 * Drives the whole game for a test through one driver, which Relaunch replaces while the data
 * folder and options stay. The waiting methods run the game until a condition holds and throw when
 * time is up, which ends the test at that point. Logged errors are gathered from the constructor
 * on and fail the test at its end unless taken.
 */
#include "support/game_test.h"

#include "drive/autoplay/pop_ups.h"
#include "drive/event_log.h"

namespace dorvane {
namespace {

/// A button that only pulses counts as still.
constexpr float StillPixels = 1;

// Lists what could be tapped, for the message of a failed wait. Items without a `tappable` value
// are no controls and are left out.
std::string DescribeControls() {
  std::string controls;
  for (const ShownItem& item : Use<Interface>().Shown()) {
    if (item.tappable)
      controls += fmt::format("\n  {}{}", item.path, *item.tappable ? "" : " (out of reach)");
  }
  return controls.empty() ? " none" : controls;
}

}  // namespace

GameTest::GameTest()
    : options{.dataFolder = folder.Path()}, _listener([this](LogLevel level, const std::string& message) {
        // TakeErrors takes the same lock, so a message logged on another thread cannot meet the
        // list while it is emptied.
        const std::scoped_lock lock(_errorsLock);
        if (level == LogLevel::Error) _errors.push_back(message);
      }) {
  // Comes before Prefs(), which needs a running launch.
  Relaunch();
  Prefs().SetInt("GDPRSigned", 1);
}

GameTest::~GameTest() {
  // Ends the game first, so that errors logged while it shuts down are counted too.
  _driver.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged";
}

// emplace destroys the old driver before it makes the new one, so two launches never share the
// folder.
void GameTest::Relaunch() { _driver.emplace(options); }

void GameTest::RelaunchWithRemote(std::string_view json) {
  // Stays in the options, so later relaunches get these values too.
  options.remoteFile = folder.Write("remote-values.json", json);
  Relaunch();
}

Json GameTest::Command(std::string_view line) {
  Json answer = drive::RunCommand(*_driver, line);
  if (!answer.At("ok").AsBool())
    throw std::runtime_error(fmt::format("{}: {}", line, answer.At("error").AsString()));
  return answer;
}

void GameTest::WaitFor(const std::string& what, const std::function<bool()>& condition, double seconds) {
  if (_driver->WaitUntil(condition, seconds)) return;
  throw std::runtime_error(
      fmt::format("Waited {} s for {}. Controls shown:{}", seconds, what, DescribeControls()));
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  WaitFor("a condition", condition, seconds);
}

void GameTest::WaitUntilShown(std::string_view name, double seconds) {
  WaitFor(
      fmt::format("{} to show", name), [&] { return IsShown(name); }, seconds);
}

void GameTest::WaitUntilHidden(std::string_view name, double seconds) {
  WaitFor(
      fmt::format("{} to go", name), [&] { return !IsShown(name); }, seconds);
}

void GameTest::TapWhenReady(std::string_view name, double seconds) {
  std::optional<Vec2> center;
  auto isReady = [&] {
    // Ready takes two checks in a row with the centre less than a pixel apart: at 400, 390 and
    // 389.5 it is the third that passes. A check that finds the button out of reach clears the
    // centre and starts this over.
    const std::optional<Vec2> before = std::exchange(center, std::nullopt);
    if (_driver->CanTap(name)) center = _driver->FindShown(name)->rect.Center();
    return before && center && Distance(*before, *center) < StillPixels;
  };
  WaitFor(fmt::format("{} to be in reach", name), isReady, seconds);
  Tap(name);
}

void GameTest::Hold(double seconds) {
  _driver->Press();
  Wait(seconds);
  _driver->Release();
  // Gives the game a frame in which to see the release.
  _driver->RunFrames(1);
}

void GameTest::ClearPopUps() {
  drive::DismissPopUpsUntil(*_driver, [this] { return _driver->CanTap("StartScreen/Button_Settings"); });
}

std::string GameTest::TextOf(std::string_view name) const {
  if (const std::optional<ShownItem> named = _driver->FindShown(name)) {
    // The first shown text inside the named object is the answer, so a button can be asked for its
    // label.
    for (const ShownItem& item : Use<Interface>().Shown()) {
      if (item.text && item.object->IsWithin(*named->object)) return *item.text;
    }
  }
  throw std::runtime_error(fmt::format("No text is shown by {}", name));
}

std::vector<std::string> GameTest::TakeErrors() {
  const std::scoped_lock lock(_errorsLock);
  return std::exchange(_errors, {});
}

std::vector<std::string> GameTest::TakeEvents(std::string_view service) {
  std::vector<std::string> events;
  for (const services::JournalEntry& event : Use<drive::EventLog>().Take(service)) {
    std::string text = event.parameters.empty() ? event.name : event.name + ":";
    for (const auto& parameter : event.parameters) {
      // Strings are put in quotes and other values written as JSON, so the text '5' and the number
      // 5 stay distinct.
      const Json value = services::ToJson(parameter.value);
      text += fmt::format(" {}={}", parameter.name,
                          value.IsString() ? "'" + value.AsString() + "'" : value.Dump());
    }
    events.push_back(text);
  }
  return events;
}

}  // namespace dorvane
