/*
 * Assembles the objects that make a level scene's sounds and fills their controllers with clips
 * from the sound catalogues. AddSoundObjects creates five roots in turn: a helper equips each of
 * the first four, and the fifth carries the LoopEnable that is handed back to the caller.
 */
#include "content/sounds/sound_objects.h"

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "content/sounds/obstacle_sounds.h"
#include "game/obstacles/hostages.h"
#include "game/obstacles/obstacle_sounds.h"
#include "game/sound/asmr_controller.h"
#include "game/sound/background_music.h"
#include "game/sound/sound_controller.h"
#include "game/sound/sound_players.h"
#include "game/startup/tools_finder.h"

namespace dorvane::content {
namespace {

// Cuts and music get a volume of their own; the player in AddSoundController keeps its default.
constexpr float CutVolume = 0.35f;
constexpr float MusicVolume = 0.2f;

void AddSoundController(Object& object) {
  object.Add<AudioPlayer>();
  auto& controller = object.Add<SoundController>();
  controller.levelFinishSound = sounds::LevelWon;
  controller.finishLandingSound = sounds::FinishLanding;
  // Takes the whole catalogue range, so a landing added there needs no change here.
  controller.fallOnPlatformSound.assign(sounds::Landings.begin(), sounds::Landings.end());
  controller.keySound = sounds::Key;
  controller.cristallSound = sounds::DiamondChime;
  controller.loseSound = sounds::LevelLost;
  controller.driveInSound = sounds::DriveIn;
  controller.breakSound = sounds::BladeBreak;
  controller.hostageSound = sounds::HostageCheer;
  controller.returnInGameSound = sounds::BackInGame;
  controller.crystalSound.assign(sounds::DiamondPickUps.begin(), sounds::DiamondPickUps.end());
  controller.buttonClickSound = sounds::ButtonClick;

  auto& hostages = object.Add<HostagesSoundController>();
  hostages.cageOpened = sounds::CageOpening;
  // The same clip as `hostageSound` above, so a new cheer has to be set in both places.
  hostages.hostageRelease = sounds::HostageCheer;
  sounds::SetObstacleClips(object.Add<InteractiveObstacleSound>());
}

void AddCutSounds(Object& object) {
  object.Add<AudioPlayer>().SetVolume(CutVolume);
  auto& controller = object.Add<ASMRController>();
  controller.audioCut = sounds::Cut;
  controller.audioCristall = sounds::DiamondTick;
}

// Adds no AudioPlayer to its object, unlike the other three helpers.
void AddCrystalSounds(Object& object) {
  auto& controller = object.Add<CrystalSoundController>();
  controller.crumbled = sounds::DiamondsScatter;
  controller.fly = sounds::DiamondFlight;
}

void AddMusicPlayer(Object& object) {
  object.Add<AudioPlayer>().SetLoop(true).SetVolume(MusicVolume);
  auto& music = object.Add<BackGroundSound>();
  music.loops = sounds::WorldLoops();
  music.crystaslLoop = sounds::CrystalLoop();
}

}  // namespace

LoopEnable& AddSoundObjects(Scene& scene) {
  // Name and tag come from one constant, so a lookup by either one leads to the same object.
  AddSoundController(scene.AddRoot(ToolsNames::SoundControllerName).SetTag(ToolsNames::SoundControllerName));
  AddCutSounds(scene.AddRoot(ASMRController::Tag).SetTag(ASMRController::Tag));
  AddCrystalSounds(scene.AddRoot("CrystalSounds"));
  AddMusicPlayer(scene.AddRoot(LoopEnable::BackGroundSoundName));
  return scene.AddRoot("LoopHandler").Add<LoopEnable>();
}

}  // namespace dorvane::content
