#include "drive/autoplay/autoplay.h"

#include "drive/autoplay/pop_ups.h"
#include "drive/autoplay/survey.h"
#include "game/hero/control.h"

namespace dorvane::drive {
namespace {

/// How often it looks, in frames: about as quickly as a player reacts.
constexpr int Glance = 6;

double Now() { return Use<Clock>().RealTime(); }

/// Won or failed, once the screen that says so shows.
std::optional<bool> Outcome() {
  if (FindObject("FinalScreen")) return true;
  if (FindObject("FailScreen") && Control::Instance && Control::Instance->HasFailed()) return false;
  return std::nullopt;
}

}  // namespace

PlayResult Autoplayer::PlayLevel() {
  _driver.RunFrames(1);
  // An end that was there before it played is not one that it saw.
  if (const auto ended = Outcome()) {
    throw std::runtime_error(*ended ? "The level is won already: its win screen is still up"
                                    : "The level has failed already: its fail screen is still up");
  }
  const double start = Now();
  while (Now() - start < TimeLimit) {
    if (const auto won = Outcome()) return {*won, Now() - start, std::exchange(_holds, {})};
    Act();
  }
  throw std::runtime_error(fmt::format("The level did not end within {} seconds", TimeLimit));
}

bool Autoplayer::CanSwing() {
  const Handle<Control> hero = Control::Instance;
  return hero && hero->IsLive() && hero->IsReady() &&
         std::abs(hero->Owner().Require<Body>().Velocity().y) < 1;
}

void Autoplayer::Act() {
  _platforms.Look();
  if (!DismissPopUp(_driver)) {
    if (_finish.TapIfAsked()) return;
    if (const auto length = PlanSwing()) Swing(*length);
  }
  _driver.RunFrames(Glance);
}

std::optional<float> Autoplayer::WaitForSwing() {
  for (const double start = Now(); Now() - start < TimeLimit; _driver.RunFrames(Glance)) {
    if (Control::Instance->HasFailed() || Control::Instance->_finished) break;
    _platforms.Look();
    if (const auto length = PlanSwing()) return length;
  }
  return std::nullopt;
}

std::optional<float> Autoplayer::PlanSwing() const {
  if (!CanSwing() || _platforms.MustWaitAboard() || !_driver.CanTap("ControlPanel")) return std::nullopt;
  return FinishPlayer::IsInCharge() ? _finish.PlanSwing() : Survey(_platforms).BestLength();
}

void Autoplayer::Swing(float length) {
  constexpr double LongestHold = 3;
  const double start = Now();
  _driver.Press();
  // The release is heard a frame later, by when the blade has grown once more.
  _driver.WaitUntil([&] { return !Control::Instance || Control::Instance->CurrentLong + 1 >= length; },
                    LongestHold);
  _driver.Release();
  _holds.push_back(Now() - start);
}

}  // namespace dorvane::drive
