/*
 * Passes on clicks while the button is usable, and moves its face down and back.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnClick(const PointerEvent&) {
  if (IsUsable()) clicked.Raise();
}

void Button::SetSunk(bool isSunk) {
  // A release followed by an exit lifts the face only once.
  if (std::exchange(_isSunk, isSunk) == isSunk || !face) return;
  face->SetAnchoredPosition(face->AnchoredPosition() + Vec2{0, isSunk ? -sinkDepth : sinkDepth});
}

}  // namespace engine
