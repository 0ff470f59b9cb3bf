/*
 * Sets the volume once at the start; any saved number other than 0 counts as on.
 */
#include "game/sound/sound_players.h"

#include "engine/storage/preferences.h"
#include "game/progress/base_game_wrapper.h"

namespace dorvane {

void AudioListenerController::OnStart() {
  const bool soundOn = Use<Preferences>().GetInt(QuillmarBasePersistentFields::SettingsSound, 1) != 0;
  Use<Audio>().SetListenerVolume(soundOn ? 1 : 0);
}

}  // namespace dorvane
