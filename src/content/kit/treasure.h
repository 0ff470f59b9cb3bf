// Chests and heaps of diamonds in the interface.
#pragma once

#include "content/kit/motion.h"

namespace dorvane::ui {

/// A shut chest, `width` wide, with no animator yet. Its child "Body" stands on the ground, and may be
/// squashed, rocked and lifted.
Node Chest(Node parent, std::string name, float width, Color color);

/// Clips for a chest that has ChestSoundEvents. This one strains, and bursts open in a blaze at
/// `ChestBurstTime`.
Clip ChestOpeningClip();
inline constexpr float ChestBurstTime = 0.6f;
/// Three ways for a shut chest to call for attention, from 0 to 2.
Clip ChestFidgetClip(int kind);

Node DiamondHeap(Node parent, std::string name, float size);
/// The model of the catalogue's products that stand for diamonds: a heap over its amount, one unit across.
void BuildDiamondPrize(Object& prize);

/// Keeps a text readable on a turntable.
Node FaceViewer(Node node);
/// Sparkles that come and go within an area.
Node Glints(Node parent, Vec2 area, Color color = White);

}  // namespace dorvane::ui
