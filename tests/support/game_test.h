// The base of tests that play the whole game, as dorvane-drive does, in a data folder of their own:
//
//   TEST_F(PauseTest, Continues) {
//     Prefs().SetInt("Level", 3);  // The game starts when time first passes.
//     TapWhenReady("Button_Pause");
//     WaitUntilShown("PauseScreen");
//   }
//
// The player has already accepted the privacy notice; for a fresh install, remove the preference
// "GDPRSigned". A logged error fails the test unless it is taken, and so does a tap or a wait that cannot be
// done.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/commands.h"
#include "engine/scene/lookup.h"
#include "engine/storage/preferences.h"
#include "support/temp_folder.h"

namespace dorvane {

using namespace engine;

class GameTest : public testing::Test {
 protected:
  /// In game seconds.
  static constexpr double Patience = 20;

  GameTest();
  ~GameTest() override;

  /// Quits, and prepares another launch on the same saves with `options` as they are now.
  void Relaunch();
  /// Relaunches as a distribution build with these remote values, given as a JSON object.
  void RelaunchWithRemote(std::string_view json);

  drive::Driver& Player() { return *_driver; }
  static Preferences& Prefs() { return Use<Preferences>(); }
  /// One line of the drive tool's script, which must succeed.
  Json Command(std::string_view line);

  void Wait(double seconds) { _driver->Wait(seconds); }
  void WaitUntil(const std::function<bool()>& condition, double seconds = Patience);
  void WaitUntilShown(std::string_view name, double seconds = Patience);
  void WaitUntilHidden(std::string_view name, double seconds = Patience);

  void Tap(std::string_view name) { _driver->Tap(name); }
  /// Waits until it can be tapped and has stopped moving.
  void TapWhenReady(std::string_view name, double seconds = Patience);
  /// Presses at the centre of the screen, and lets go after `seconds`.
  void Hold(double seconds);

  /// Taps its way through whatever has opened over the start screen, until that can be used.
  void ClearPopUps();

  bool IsShown(std::string_view name) const { return _driver->IsShown(name); }
  /// The words of the named label, or of the first label below the named object.
  std::string TextOf(std::string_view name) const;
  drive::Screenshot Shoot() { return _driver->Shoot(); }
  std::vector<std::string> TakeErrors();
  /// What one service was sent since the last call, such as "Level Finished: level=3 resultStars=2
  /// result='90'". The services are "product", "platform", "attribution" and "social".
  static std::vector<std::string> TakeEvents(std::string_view service = "product");

  TempFolder folder;
  drive::DriveOptions options;

 private:
  void WaitFor(const std::string& what, const std::function<bool()>& condition, double seconds);

  std::mutex _errorsLock;
  std::vector<std::string> _errors;
  LogListener _listener;
  std::optional<drive::Driver> _driver;
};

}  // namespace dorvane
