/*
 * Assembles the level's scene in code, from the sounds, screens, hero and camera to the game
 * manager, the fail zone and the installer that ties them together. The order follows the
 * references: the hero needs a note from the screens, the camera needs the hero, and the game
 * manager needs the camera and the music. Some parts are joined only by shared names, such as the
 * hero's root and the touch surface that looks for it. The game initializer is added at the end.
 */
#include "content/scenes/level_scene.h"

#include "content/catalogue.h"
#include "content/finishes/aim_widgets.h"
#include "content/finishes/finishes.h"
#include "content/models/ground.h"
#include "content/models/props.h"
#include "content/scenes/daily_missions.h"
#include "content/scenes/dev_tools.h"
#include "content/scenes/hero_rig.h"
#include "content/scenes/outside_services.h"
#include "content/scenes/scenes.h"
#include "content/scenes/sky.h"
#include "content/screens/screens_canvas.h"
#include "content/segments/chest_key.h"
#include "content/segments/level_library.h"
#include "content/sounds/sound_objects.h"
#include "content/sprints.h"
#include "content/theme.h"
#include "content/worlds/worlds.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ads/dorvane_ads_manager.h"
#include "game/config/build_manifest.h"
#include "game/cutting/color_set.h"
#include "game/cutting/cutting_level_progress.h"
#include "game/cutting/diamond.h"
#include "game/hero/swipe.h"
#include "game/levels/game_manager.h"
#include "game/levels/start_level_digits.h"
#include "game/screens/screen_note.h"
#include "game/screens/start_screen.h"
#include "game/sound/background_music.h"
#include "game/startup/fake_loading.h"
#include "game/startup/game_installer.h"
#include "game/startup/tools_finder.h"
#include "game/subscription/show_vip_sub_pop_up.h"
#include "game/utilities/waiting_view.h"

namespace dorvane::content {
namespace {

/// The road behind the hero, and ahead of him up to the first segment.
constexpr float RoadBehind = 70, StartLength = 48;
/// No ground may lie lower than ten above this.
constexpr float FailHeight = -36;

// Lays the first stretch of road, with the level's number on it.
void BuildStartSegment(Object& start) {
  constexpr float DigitWidth = 13.5f;
  // The road grows by one digit's width for each digit past the second: level 123 gives 48 + 13.5
  // = 61.5. The size is cast before the subtraction, because an unsigned 1 - 2 would wrap to a
  // huge number.
  const float extraDigits = std::max(static_cast<float>(std::to_string(SavedLevel()).size()) - 2, 0.0f);
  AddSegment(start, {StartLength + DigitWidth * extraDigits, 0, 0}).MeshStartPos =
      start.AddChild("MeshStartPos", {-RoadBehind, 0, 0});
  auto& digits = start.Add<StartLevelDigits>();
  digits._block_1 = Use<LevelLibrary>().Digits();
  digits._parent = start.AddChild("Digits");
  digits._endPos = {14, 0, 0};
}

void AddCubeColors(Object& object) {
  auto& holder = object.Add<ColorsHolder>();
  // The first entry names std::pair so that the bare braces after it have a type. Pairs are
  // written bottom first, but the top colour goes to _color1. Both lists are filled in step, so
  // one index picks one pair.
  for (const auto& [bottom, top] : {std::pair(0xffb13c, 0xff4f9a),
                                    {0x4a7dff, 0xc86bff},
                                    {0xff6a4d, 0xffd83c},
                                    {0x9b5cff, 0xff7ac2},
                                    {0x2f8dff, 0x4df0d0}}) {
    holder._color1.push_back(Rgb(static_cast<std::uint32_t>(top)));
    holder._color2.push_back(Rgb(static_cast<std::uint32_t>(bottom)));
  }
}

void AddGameManager(Scene& scene, CamMove& camera, LoopEnable& music) {
  Object& object = scene.AddRoot(ToolsNames::GameManagerName);
  object.Add<BaseGameWrapper>();
  object.Add<GameManager>();
  object.Add<WaitingMonoBehaviour>();
  object.Add<CuttingLevelProgress>();
  AddCubeColors(object);

  auto& builder = object.Add<MapBuilder>();
  builder._keyObject = BuildChestKey;
  builder._groundCube = BuildGroundCube;
  builder._startBlock = {"Start", BuildStartSegment};
  SetFinishes(builder);

  object.Add<CrystalRushLevelGetterMono>().crystalLevel = CrystalLooks();
  auto& world = object.Add<WorldChose>();
  world._mapBackgroundPresets = Worlds();
  world._loopController = music;
  // Reads the shared materials, so it has to come after the scene's building has reset them.
  world._crystalMaterial = Use<LevelMaterials>().diamond;
  AddSky(camera.Owner(), world, object.Add<ColorChanger>());
}

void AddFailZone(Scene& scene) {
  const Vec3 size{8000, 30, 400};
  // The position is the box's centre, so half the height is taken off to put its top exactly at
  // FailHeight: the centre is at -51 and the box reaches from -36 down to -66.
  scene.AddRoot("FailZone", {0, FailHeight - size.y / 2, 0})
      .SetTag(tag::Fail)
      .Add<BoxCollider>(size)
      .SetTrigger();
}

// Gives the cover a canvas of its own, so that its order can be chosen freely. The image sits on a
// child, and the canvas is that child's root.
Image& AddScreenCover(Scene& scene, const std::string& name, int order, Color color) {
  Object& canvas = scene.AddRoot(name + "Canvas");
  Canvas::AddTo(canvas, order);
  Object& object = canvas.AddChild(name);
  object.Add<UiRect>().Stretch();
  auto& image = object.Add<Image>();
  image.color = color;
  image.coversScreen = true;
  return image;
}

void AddTouchSurface(Scene& scene) {
  // Fully transparent, yet it catches the pointer. Its low order leaves canvases above it the
  // first chance at a tap.
  Image& surface = AddScreenCover(scene, "ControlPanel", -10, Transparent);
  surface.catchesPointer = true;
  surface.Owner().Add<SwipeMonoBehaviour>().mainCharacterName = ToolsNames::HeroName;
}

/// The level comes out of the mist, which hides the frame or two that it takes to lay and paint it.
void AddFadeIn(Scene& scene) {
  constexpr Color Mist = Rgb(0xd9f2ff);
  // Holds the mist for 0.06 s, then clears it by 0.36 s. The end destroys the cover's root, so its
  // canvas goes too. Unscaled time lets it finish even while the game's time is slowed or stopped.
  AddScreenCover(scene, "FadeIn", -5, Mist)
      .Owner()
      .Add<Animator>(Clip()
                         .Value("", &Image::color, {{0.06f, Mist}, {0.36f, Mist.WithAlpha(0)}})
                         .Call(0.36f, "", [](Object& cover) { cover.Root().Destroy(); }),
                     AnimationTime::Unscaled);
}

/// A board in the sky for the 3D banner to copy.
Object& AddNativeBannerTemplate(Scene& scene) {
  Object& banner = scene.AddRoot("NativeBanner", {60, 40, 120});
  AddModel(banner, "Native banner", [](MeshBuilder& m) {
    // The layers step towards -z, with front faces at -0.75, -1.4 and -1.8. The title at -1.8 and
    // the tag at -2 thus lie in front of the boards that carry them.
    m.BevelBox({40, 21, 1.5f}, 0.8f, theme::Paper);
    m.BevelBox({36, 17, 1}, 0.5f, Paint{theme::Neutral, theme::Special}).At({0, 0, -0.9f});
    m.BevelBox({14, 3.2f, 0.6f}, 0.4f, theme::Gold).At({0, -5.4f, -1.5f});
  });
  auto& title = banner.AddChild("Title", {0, 1.8f, -1.8f}).Add<WorldText>("YOUR ADVERT HERE", 3.4f);
  title.SetColor(White);
  auto& tag = banner.AddChild("Tag", {0, -5.4f, -2}).Add<WorldText>("TEST ADVERT", 1.6f);
  tag.SetColor(theme::Ink);
  // Switched off once complete, since it serves only as a pattern to copy.
  banner.SetActive(false);
  return banner;
}

}  // namespace

void BuildLevelScene(Scene& scene) {
  // Comes first, so that nothing built below picks up materials from an earlier level.
  Use<LevelMaterials>() = {};
  auto& tools = scene.AddRoot("ToolsFinder").SetTag(ToolsNames::ToolsFinderTag).Add<ToolsFinder>();
  Object& gameWrapper = scene.AddRoot(ToolsNames::GameWrapperName).Add<BaseGameWrapper>().Owner();
  LoopEnable& music = AddSoundObjects(scene);
  // The level loader has to exist before this scene is built.
  const Object& screens = BuildScreensCanvas(scene, gameWrapper, RequireObject(LevelLoaderName)).Owner();

  // The search includes inactive objects, because screens may be switched off at this point. The
  // note is dereferenced at once, so the canvas must contain one.
  Control& hero = AddHero(scene, *screens.GetInChildren<ScreenNote>(/*includeInactive=*/true));
  AddGameManager(scene, AddCameraRig(scene, hero), music);
  AddFailZone(scene);
  Object& sparks = scene.AddRoot(Diamond::ParticleName);
  AddParticles(sparks, "Sparks", Sparks(theme::Diamond));
  sparks.Add<DiamondParticleController>();
  AddTouchSurface(scene);
  AddAimWidgets(scene);
  AddFadeIn(scene);
  AddAdvertPolicy(scene).nativeBannerPrefab = AddNativeBannerTemplate(scene);
  // Needs the hero, who was added above, as well as the catalogue that is built here.
  DressHeroFrom(BuildCatalogue(scene));
  BuildSprints(scene);
  AddDailyMissions(scene);
  scene.AddRoot("LoadingScenes").Add<LoadingScenesMonoBehaviour>();
  // A distribution build carries no testers' tools.
  if (!BuildManifestExtensions::IsDistributionBuild(BuildManifestProvider::TryGetManifest())) {
    AddDeveloperTools(scene);
  }

  // Last, so that everything it initialises has started.
  Object& initializer = scene.AddRoot(ToolsNames::GameInitializer);
  initializer.Add<GameInitializer>();
  auto& installer = initializer.Add<GameInstaller>();
  installer.toolsFinder = tools;
  // Collects what the installer needs from the parts built above, so the screens and the purchase
  // spinner have to exist by now.
  ScreensHolder& holder = installer.screens;
  holder.startScreenHolder = screens.GetInChildren<StartScreenHolderMono>(/*includeInactive=*/true);
  holder.reusableScreenHolder = screens.GetInChildren<ReusableScreenHolderMono>(true);
  holder.noNoAdsBundleView = screens.GetInChildren<NoAdsBundleHolderMono>(true);
  holder.noAdsOfferView = screens.GetInChildren<NoAdsOfferHolderMono>(true);
  holder.purchaseProcessingScreen = AddPurchaseSpinner(scene);
  holder.vipSubscriptionScreen = screens.GetInChildren<ShowVipSubPopUp>(true);
  // The subscription screen shares the one spinner instead of getting its own.
  holder.vipSubscriptionScreen->purchaseProcessingScreen = holder.purchaseProcessingScreen;
  holder.bladeStorageButton =
      holder.startScreenHolder->Owner().Child(StartScreenUIElements::BladeStorageButton);
  // A sibling of the screens, not a child, so hiding a screen does not hide the diamonds in
  // flight.
  const ui::Node flyingDiamonds = ui::Group(*screens.Parent(), "FlyingDiamonds").Filling();
  holder.diamondParent = flyingDiamonds;
  holder.diamondTemplate = ui::FlyingDiamondTemplate(flyingDiamonds);
  holder.diamondCounter = screens.Child(QuillmarScreensName::ReusableUI)
                              .Child("GlobalDiamonds")
                              .GetInChildren<DynamicChangeableNumber>(true);
}

}  // namespace dorvane::content
