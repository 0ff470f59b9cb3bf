/*
 * Applies a preset's layout: each element is switched off, or on after its delay, and may then
 * glide through a list of positions. OnEnable takes the first preset, or lets CheckAds pick by
 * advert availability and apply the pick on every pass. Pending appearances are kept in _activeUI
 * so that a change of availability can stop them.
 */
#include "game/screens/screen_state.h"

#include "game/ads/ads_manager.h"
#include "game/rewards/reward_button.h"
#include "game/screens/quillmar_screens_manager.h"

namespace dorvane {
namespace {

constexpr float AdsCheckInterval = 1;
constexpr float ArrivalDistance = 1;

}  // namespace

void ScreenStatePreset::SetElements() {
  for (const Object* group : {&*Owner().Parent(), &RequireObject(QuillmarScreensName::ReusableUI)}) {
    for (const Object* child : group->Children()) {
      const Handle<UiRect> rect = child->Get<UiRect>();
      if (rect && !child->Get<ScreenStatePreset>() && !ItemAlreadyExists(*rect)) UiElements.push_back({rect});
    }
  }
}

bool ScreenStatePreset::ItemAlreadyExists(const UiRect& item) const {
  return std::ranges::any_of(UiElements,
                             [&](const Element& element) { return element.rect.Peek() == &item; });
}

void ScreenStatePreset::SetNewElements(std::vector<Handle<UiRect>>& AllScreenElements) {
  for (Element& element : UiElements) {
    // Entries that have an element keep it. With two empty entries and the list {a, b}, the first
    // gets b and the second a.
    if (element.rect || AllScreenElements.empty()) continue;
    element.rect = AllScreenElements.back();
    AllScreenElements.pop_back();
  }
}

void ScreenStateReader::OnEnable() {
  ExistingPresets = Owner().GetAll<ScreenStatePreset>();
  if (!_adsDependent) {
    ActivePreset = ExistingPresets.empty() ? nullptr : ExistingPresets.front();
    StartScreenState();
    return;
  }
  const auto manager = FindComponent<QuillmarScreensManager>();
  _adsManager = manager ? manager->AdsManager() : nullptr;
  if (!_adsManager && _adsObject) _adsManager = _adsObject->Get<IAdsManagerView>();
  StartRoutine(CheckAds());
}

Routine ScreenStateReader::CheckAds() {
  while (true) {
    const bool isAvailable = CanShowRewarded(*_adsManager);
    if (std::exchange(_isAdsExists, isAvailable) != isAvailable) {
      // Appearances still waiting belong to the layout for the old availability and must not
      // switch its elements on later.
      for (const RoutineHandle& waiting : _activeUI) waiting.Stop();
    }
    for (const auto& preset : ExistingPresets) {
      // The last match wins, and with no match the preset from before stays.
      if (preset->AdsExist == isAvailable) ActivePreset = preset;
    }
    if (ActivePreset) StartScreenState();
    co_await Seconds(AdsCheckInterval);
  }
}

void ScreenStateReader::StartScreenState() {
  // Drops the handles of finished waits, so that repeated passes don't make the list grow.
  std::erase_if(_activeUI, [](const RoutineHandle& waiting) { return !waiting; });
  for (const auto& element : ActivePreset->UiElements) {
    if (!element.rect) continue;
    SetActive(element);
    SetMoveAfterStart(element);
  }
}

void ScreenStateReader::SetActive(const ScreenStatePreset::Element& element) {
  Object& object = element.rect->Owner();
  if (!element.IsActive) {
    object.SetActive(false);
    return;
  }
  // Only an element that is off is moved, so one already in view doesn't jump back.
  if (!object.IsActive() && element.EditStartPosition)
    element.rect->SetAnchoredPosition(element.NewStartPosition);
  if (!Owner().IsActive()) return;
  // Real time, so that the pause screen can come up.
  _activeUI.push_back(After(RealSeconds(element.StartTime), [shown = Handle(object)] {
    // The element may have gone during the delay.
    if (shown) shown->SetActive(true);
  }));
}

void ScreenStateReader::SetMoveAfterStart(const ScreenStatePreset::Element& element) {
  if (!element.MoveAfterStart || !Owner().IsActive()) return;
  float delay = 0;
  for (size_t step = 0; step < element.Movement.Time.size(); ++step) {
    // Times add up: {1, 2} starts the glides 1 s and 3 s from now. Pos needs an entry for each
    // Time, since at() throws when it is shorter.
    delay += element.Movement.Time[step];
    StartRoutine(Glide(element.rect, delay, element.Movement.Pos.at(step)));
  }
}

Routine ScreenStateReader::Glide(Handle<UiRect> rect, float delay, Vec2 target) {
  co_await Seconds(delay);
  float speed = ActivePreset->MovementMinSpeed;
  // Each step covers a share of what is left, so the loop ends within 1 unit of the target. From
  // 100 units away at the default speeds, the first steps leave 99 and then about 97.
  while (Distance(rect->AnchoredPosition(), target) > ArrivalDistance) {
    rect->SetAnchoredPosition(Lerp(rect->AnchoredPosition(), target, speed));
    if (speed < ActivePreset->MovementMaxSpeed) speed += ActivePreset->MovementDeltaSpeed;
    co_await PhysicsStep();
  }
}

}  // namespace dorvane
