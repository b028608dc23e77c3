#pragma once

#include "platform/audio/audio_clip.h"

// The game's music and sound effects, one for each SoundType. Their levels are mixed against each other
// already, so a sound table plays them all at the same volume. Music must be played without pitch variance.

namespace Vorne::Client::Sounds {

AudioClipRef LobbyMusic();
AudioClipRef GamePlayMusic();

AudioClipRef UIButtonClickSFX();
AudioClipRef UIPopupShownSFX();
AudioClipRef RefillSpawnerSFX();
AudioClipRef SpendCoinsSFX();
AudioClipRef TeamMessageReceivedSFX();
AudioClipRef TeamMessageSentSFX();
AudioClipRef TeamJoinRequestReceivedSFX();
AudioClipRef TeamJoinRequestDeniedSFX();
AudioClipRef AreaFullToSpawnSFX();
AudioClipRef OrderReadySFX();
AudioClipRef OrderSentSFX();
AudioClipRef ComboTimerSFX();
AudioClipRef ItemSpawnSFX_1();
AudioClipRef ItemSpawnSFX_2();
AudioClipRef ItemSpawnSFX_3();
AudioClipRef ItemMergeSFX_1();
AudioClipRef ItemMergeSFX_2();
AudioClipRef ItemMergeSFX_3();

}  // namespace Vorne::Client::Sounds
