// How things come, idle and go. Each of these gives the node its one animator, which runs in a pause too.
// What comes in also leaves with an animation when its screen is hidden.
#pragma once

#include "content/kit/node.h"
#include "content/theme.h"
#include "engine/animation/animator.h"

namespace dorvane::ui {

Node Animate(Node node, StateMachine machine);

/// Springs up each time it is switched on.
Node PopIn(Node node);
/// The same, and then it breathes: for a screen's main action.
Node PopInAndPulse(Node node);
/// For what covers the screen, or must not change its size.
Node FadeIn(Node node);
/// The dimming behind a pop-up: a `Dim` that darkens to `color` each time it is switched on, leaves with its
/// screen, and fades when the pop-up beside it, or inside it, closes with HidePopUp. It stops the finger from
/// the first frame, while it is still clear.
Node Dimming(Node parent, Color color = theme::Dimming);

/// Only breathes. This is the one for an animated reward button, whose animator may be stopped at any moment.
Node Pulse(Node node);
/// Turns clockwise for ever.
Node Spin(Node node, float secondsPerTurn);

/// Clips for machines of one's own. The first two need a CanvasGroup on the object.
Clip PopInClip();
Clip FadeInClip();
/// Swells by `scale` and settles.
Clip BumpClip(float scale, float seconds);

}  // namespace dorvane::ui
