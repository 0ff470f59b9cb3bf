/*
 * Drives the bonus level's offer: one button starts the level after a rewarded advert, the other
 * skips to the next level, and the label shows the prize. The claim path is split in two, with
 * BeginVipLevel asking for the advert and its callback changing screens.
 */
#include "game/screens/vip_level_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/screens/screen_tools.h"
#include "game/shop/shop_tools.h"
#include "game/startup/tools_finder.h"

namespace dorvane {

void VipScreenOptionState::ChangeScreenOption(int index) {
  // Options count from 1, so index 1 is child 0. The child is switched on before its animator gets
  // the trigger.
  Owner().Child(index - 1).SetActive(true).Require<Animator>().SetTrigger(VipScreenOpen);
}

void VipScreenClaimButton::OnEnable() {
  // The fields come first, because the click handler uses them.
  InitialFields();
  InitialListeners();
}

void VipScreenClaimButton::InitialFields() {
  _quillmarScreensManager = ToolsFinder::Find().GetScreensManager();
  _baseGameWrapper = Owner().Require<BaseGameWrapper>();
}

void VipScreenClaimButton::InitialListeners() {
  ClickOf(Owner()).Subscribe(*this, &VipScreenClaimButton::BeginVipLevel);
}

void VipScreenClaimButton::RemoveListeners() { ClickOf(Owner()).Unsubscribe(*this); }

void VipScreenClaimButton::OnStart() {
  // The button accepts clicks only while an advert is ready, and the adsOffImage shows the rest of
  // the time.
  StartRoutine(shop::PollRewarded([this](bool isReady) {
    adsOffImage->SetActive(!isReady);
    Owner().Require<Button>().interactable = isReady;
  }));
}

void VipScreenClaimButton::BeginVipLevel() {
  // Nothing changes on the screen here; the level begins only when the callback runs.
  _quillmarScreensManager->AdsManager()->ShowRewarded("", {*this, [this] { BeginVipLevelCallback(); }});
}

void VipScreenClaimButton::BeginVipLevelCallback() {
  _quillmarScreensManager->HideVipLevelScreen();
  _quillmarScreensManager->ShowStartScreen();
  Analytics().BonusLevelStarted(_baseGameWrapper->GetCurrentLevel());
}

void VipScreenClaimButton::EnableScreenAnimation() {
  // The animator sits two levels above the button, so moving the button in the tree breaks this.
  Owner().Parent()->Parent()->Require<Animator>().SetTrigger(VipScreenClose);
}

void VipScreenNoThanksButton::OnEnable() {
  InitialFields();
  InitialListeners();
}

void VipScreenNoThanksButton::InitialListeners() {
  ClickOf(Owner()).Subscribe(*this, &VipScreenNoThanksButton::SkipVipLevel);
}

void VipScreenNoThanksButton::RemoveListeners() { ClickOf(Owner()).Unsubscribe(*this); }

void VipScreenNoThanksButton::SkipVipLevel() {
  // Must precede the reload, so that the scene comes up with the level already moved on.
  _baseGameWrapper->SetNextLevel();
  ReloadActiveScene();
}

void ButtonSettingsHandler::SettingsButtonClicked() {
  Analytics().SettingsClicked();
  _scenManager->ShowSettingsScreen();
}

void VipScreenTextPrize::OnEnable() {
  Label& label = Owner().Require<Label>();
  // What it was built with, once: another opening must not put the number in front a second time.
  if (!_currentText) _currentText = label.Text();
  // An empty text gives the bare number, without a trailing space.
  label.SetText(_currentText->empty() ? CountMaxCrystals
                                      : fmt::format("{} {}", CountMaxCrystals, *_currentText));
}

}  // namespace dorvane
