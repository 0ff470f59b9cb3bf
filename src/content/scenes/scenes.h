// The game's scenes. A launch registers them and loads the first; the rest follows from there.
#pragma once

namespace dorvane::content {

inline constexpr char LoadingSceneName[] = "loading";
inline constexpr char LevelSceneName[] = "SampleScene";
/// The kept object that carries the level loader.
inline constexpr char LevelLoaderName[] = "LevelLoader";

void RegisterScenes();

}  // namespace dorvane::content
