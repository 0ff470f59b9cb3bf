// The level scene's service locator. Each getter looks a fixed object up once and remembers its component.
// What is missing stops the program, so no result needs checking.
#pragma once

#include <map>
#include <string>

#include "game/prelude.h"

namespace dorvane {

namespace ToolsNames {
// A tag, which Find() looks up with RequireWithTag(). Names such as `HeroName` below are object
// names instead.
inline constexpr char ToolsFinderTag[] = "ToolsFinder";
inline constexpr char IAPManagerName[] = "IAPinitialize";
inline constexpr char SoundControllerName[] = "SoundController";
inline constexpr char GameManagerName[] = "GameManager";
inline constexpr char DorvaneAdsManagerName[] = "DorvaneAdsManager";
inline constexpr char GameWrapperName[] = "GameWrapper";
inline constexpr char AnalyticsManagerName[] = "AnalyticsManager";
inline constexpr char QuillmarScreensName[] = "QuillmarScreens";
inline constexpr char AdsManagerName[] = "AdsManager";
inline constexpr char ProductContainerName[] = "ProductContainerNew";
inline constexpr char HeroName[] = "Hero";
// A key for the map, not an object's name: GetHeroTransform() looks for the object "Hero" and
// remembers it under this key.
inline constexpr char HeroTransform[] = "HeroTransform";
inline constexpr char CameraHolder[] = "CameraHolder";
inline constexpr char GameInitializer[] = "GameInitializer";
// Also only a key. The component is taken from the object "GameManager", as is the one for
// `WaitingView`.
inline constexpr char MapBuilder[] = "MapBuilder";
inline constexpr char WaitingView[] = "WaitingView";
}  // namespace ToolsNames

class AdsManager;
class AnalyticsManager;
class CamMove;
class Control;
class DorvaneAdsManager;
class GameManager;
class IAPManager;
class IBaseGameWrapper;
class MapBuilder;
class ProductsContainer;
class QuillmarScreensManager;
class SoundController;
class WaitingView;

// One map serves all the getters. Its key is separate from the object's name so that several
// components of one object can be remembered side by side, as GameManager, MapBuilder and
// WaitingView are.
class ToolsFinder : public Component {
 public:
  /// The locator on the object tagged "ToolsFinder".
  static ToolsFinder& Find() { return RequireWithTag(ToolsNames::ToolsFinderTag).Require<ToolsFinder>(); }

  // These are templates only so that this header need not include thirteen others: a caller includes the
  // header of what it asks for, and never names `T`.
  // clang-format off
  template <class T = MapBuilder> T& GetMapBuilder() { return FindTool<T>(ToolsNames::GameManagerName, ToolsNames::MapBuilder); }
  template <class T = SoundController> T& GetSoundController() { return FindTool<T>(ToolsNames::SoundControllerName); }
  template <class T = IAPManager> T& GetIAPManager() { return FindTool<T>(ToolsNames::IAPManagerName); }
  template <class T = DorvaneAdsManager> T& GetDorvaneAdsManager() { return FindTool<T>(ToolsNames::DorvaneAdsManagerName); }
  template <class T = GameManager> T& GetGameManager() { return FindTool<T>(ToolsNames::GameManagerName); }
  template <class T = AnalyticsManager> T& GetAnalyticsManager() { return FindTool<T>(ToolsNames::AnalyticsManagerName); }
  template <class T = IBaseGameWrapper> T& GetGameWrapper() { return FindTool<T>(ToolsNames::GameWrapperName); }
  template <class T = AdsManager> T& GetAdsManager() { return FindTool<T>(ToolsNames::AdsManagerName); }
  template <class T = QuillmarScreensManager> T& GetScreensManager() { return FindTool<T>(ToolsNames::QuillmarScreensName); }
  template <class T = ProductsContainer> T& GetProductsContainer() { return FindTool<T>(ToolsNames::ProductContainerName); }
  template <class T = WaitingView> T& GetWaitingView() { return FindTool<T>(ToolsNames::GameManagerName, ToolsNames::WaitingView); }
  template <class T = Control> T& GetHero() { return FindTool<T>(ToolsNames::HeroName); }
  template <class T = CamMove> T& GetCameraHolder() { return FindTool<T>(ToolsNames::CameraHolder); }
  // clang-format on
  Object& GetHeroTransform() { return FindTool<Object>(ToolsNames::HeroName, ToolsNames::HeroTransform); }

  // The first GetMapBuilder() misses on "MapBuilder", finds the object "GameManager" and stores
  // its component; the second goes straight to the cast at the end. On a hit `toolName` is not
  // looked at, so a key must stay paired with one object.
  template <class T>
  T& FindTool(std::string_view toolName, std::string_view key) {
    auto known = _tools.find(key);
    if (known == _tools.end()) {
      Object& object = FindHost(toolName);
      Trackable* tool = &object;
      // When the object itself is asked for, it is the tool. Otherwise the component is cast to
      // the map's common base; a null stays null through the cast and is caught by the next line.
      if constexpr (!std::is_same_v<T, Object>) tool = dynamic_cast<Trackable*>(object.Get<T>().Peek());
      if (!tool) StopWithoutTool(toolName);
      // Reached only with a tool in hand, so a failed lookup is never remembered.
      known = _tools.emplace(key, tool).first;
    }
    // The map has forgotten the real type. Asking for a known key with an unrelated `T` gives null
    // here and stops.
    T* tool = dynamic_cast<T*>(&*known->second);
    if (!tool) StopOnOtherKind(key);
    return *tool;
  }

 private:
  // For the usual case, where the object's name serves as the key too.
  template <class T>
  T& FindTool(std::string_view toolName) {
    return FindTool<T>(toolName, toolName);
  }
  static Object& FindHost(std::string_view toolName);
  // Being noreturn, these stops let FindTool() go on without a branch for a null pointer.
  [[noreturn]] static void StopWithoutTool(std::string_view toolName);
  [[noreturn]] static void StopOnOtherKind(std::string_view key);

  // The transparent comparison lets find() take a string_view without building a string.
  std::map<std::string, Handle<Trackable>, std::less<>> _tools;
};

}  // namespace dorvane
