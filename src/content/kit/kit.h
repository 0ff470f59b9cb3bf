// The interface kit, whole. docs/content.md shows how a screen is made from it.
#pragma once

#include "content/kit/buttons.h"
#include "content/kit/elements.h"
#include "content/kit/motion.h"
#include "content/kit/presets.h"
#include "content/kit/rewards.h"
