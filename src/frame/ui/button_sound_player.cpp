/*
 * Plays the click sound whenever the button beside it is clicked.
 */
#include "frame/ui/button_sound_player.h"

#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

namespace Vorne::Client {

void ButtonSoundPlayer::OnEnable() {
  WhileEnabled(Handle(Object().Get<Button>())->onClick, [] {
    // Looked up at each click, so a click while there is no coordinator or audio system stays
    // silent.
    const GameCoordinator* game = GameCoordinator::TryInstance();
    if (game && game->audioSystem) game->audioSystem->Play(SoundType::UIButtonClickSFX);
  });
}

}  // namespace Vorne::Client
