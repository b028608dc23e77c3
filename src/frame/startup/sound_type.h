/*
 * Numbers the game's sounds, with values that double as positions in the name table.
 */
#pragma once

namespace Vorne::Client {

enum class SoundType {
  LobbyMusic = 0,
  GamePlayMusic = 1,
  // The rest count up from 4, so ItemMergeSFX_3 is 21. An entry inserted here needs its name at
  // the same index in NameOf.
  UIButtonClickSFX = 4,
  UIPopupShownSFX,
  RefillSpawnerSFX,
  SpendCoinsSFX,
  TeamMessageReceivedSFX,
  TeamMessageSentSFX,
  TeamJoinRequestReceivedSFX,
  TeamJoinRequestDeniedSFX,
  AreaFullToSpawnSFX,
  OrderReadySFX,
  OrderSentSFX,
  ComboTimerSFX,
  ItemSpawnSFX_1,
  ItemSpawnSFX_2,
  ItemSpawnSFX_3,
  ItemMergeSFX_1,
  ItemMergeSFX_2,
  ItemMergeSFX_3
};

const char* NameOf(SoundType type);

}  // namespace Vorne::Client
