#include "drive/monkey.h"

#include "drive/commands.h"

namespace dorvane::drive {

void Monkey::Act() {
  const int roll = _random.Range(0, 100);
  if (roll < 45) {
    TapAControl();
  } else if (roll < 55) {
    _driver.TapAt(Anywhere());
  } else if (roll < 65) {
    Hold();
  } else if (roll < 72) {
    Drag();
  } else if (roll < 84) {
    PlayWell();
  } else if (roll < 87) {
    LeaveAndReturn();
  } else if (roll < 91) {
    UpsetTheWorld();
  } else {
    // Long enough for an advert to pay.
    _driver.Wait(3.5);
  }
  // Half of the time the next thing follows at once, in the middle of whatever this has begun.
  if (_random.Range(0, 2) == 0) _driver.Wait(_random.Range(0.02f, 0.8f));
}

Vec2 Monkey::Anywhere() {
  const Vec2 screen = Interface::ScreenSize();
  const float x = _random.Range(0.0f, screen.x - 1);
  return {x, _random.Range(0.0f, screen.y - 1)};
}

void Monkey::TapAControl() {
  std::vector<ShownItem> controls = Use<Interface>().Shown();
  std::erase_if(controls, [](const ShownItem& item) { return item.tappable != true; });
  controls.empty() ? _driver.RunFrames(1) : _driver.TapAt(_random.Pick(controls).rect.Center());
}

void Monkey::Hold() {
  _driver.Press(Anywhere());
  _driver.Wait(_random.Range(0.02f, 1.6f));
  _driver.Release();
  _driver.RunFrames(1);
}

void Monkey::Drag() {
  constexpr int Moves = 12;
  const Vec2 from = Anywhere(), to = Anywhere();
  _driver.Press(from);
  for (int move = 1; move <= Moves; ++move) {
    _driver.RunFrames(1);
    _driver.Move(Lerp(from, to, static_cast<float>(move) / Moves));
  }
  _driver.Release();
  _driver.RunFrames(1);
}

/// Without this it would never see the end of a level.
void Monkey::PlayWell() {
  const double until = Use<Clock>().RealTime() + _random.Range(2.0f, 25.0f);
  Autoplayer player(_driver);
  if (!Autoplayer::CanSwing() || !_driver.CanTap("ControlPanel")) return _driver.RunFrames(1);
  while (Use<Clock>().RealTime() < until && !FindObject("FinalScreen") && !FindObject("FailScreen"))
    player.Act();
}

void Monkey::LeaveAndReturn() {
  Use<Device>().SetPaused(true);
  Use<Device>().SetPaused(false);
  _driver.RunFrames(1);
}

void Monkey::UpsetTheWorld() {
  // No shake: in a development build it opens the testers' panel, which can put the game anywhere.
  constexpr const char* Upsets[] = {"network off", "network on", "network on", "network on",  "store slow",
                                    "store down",  "store ok",   "store ok",   "store expire"};
  if (_random.Range(0, 4) == 0) {
    Device& device = Use<Device>();
    device.SetLocalTime(device.LocalNow() + std::chrono::hours(_random.Range(-30, 80)));
  } else {
    RunCommand(_driver, _random.Pick(Upsets));
  }
  _driver.RunFrames(1);
}

bool Monkey::FindWayIntoLevel() {
  constexpr int Tries = 600;
  for (int i = 0; i < Tries; ++i) {
    if (Autoplayer::CanSwing() && _driver.CanTap("ControlPanel")) return true;
    TapAControl();
    _driver.Wait(0.5);
  }
  return false;
}

}  // namespace dorvane::drive
