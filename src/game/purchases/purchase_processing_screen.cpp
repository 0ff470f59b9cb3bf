/*
 * Shows and hides the purchase spinner, whose endless routine runs only between the two calls.
 */
#include "game/purchases/purchase_processing_screen.h"

namespace dorvane {
namespace {

/// Degrees about z at each physics step.
constexpr float SpinStep = -1;

}  // namespace

void PurchaseProcessingScreen::OnStart() {
  _screen = Owner().Child(Scren);
  _updateSprite = _screen->Child(ProcessingVisualizationImage).Require<UiRect>();
}

void PurchaseProcessingScreen::ShowScreen() {
  _screen->SetActive(true);
  // Ends a spin already running, so that showing twice does not turn the image two degrees a step.
  _spin.Stop();
  _spin = StartRoutine(Spin());
}

void PurchaseProcessingScreen::HideScreen() {
  _spin.Stop();
  _screen->SetActive(false);
}

Routine PurchaseProcessingScreen::Spin() {
  for (;;) {
    co_await PhysicsStep();
    _updateSprite->Owner().Rotate({0, 0, SpinStep});
  }
}

}  // namespace dorvane
