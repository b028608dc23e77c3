/*
 * Turns a sound type into its name by using the enum's value as an index into a table.
 */
#include "frame/startup/sound_type.h"

#include <array>

namespace Vorne::Client {

// The fillers at 2 and 3 keep UIButtonClickSFX, value 4, at index 4. The last index is 21, and
// at() throws std::out_of_range beyond it. The returned pointer is to a string literal, so it
// outlives the temporary array.
const char* NameOf(SoundType type) {
  // The values 2 and 3 are not in use.
  return std::array{"LobbyMusic",
                    "GamePlayMusic",
                    "2",
                    "3",
                    "UIButtonClickSFX",
                    "UIPopupShownSFX",
                    "RefillSpawnerSFX",
                    "SpendCoinsSFX",
                    "TeamMessageReceivedSFX",
                    "TeamMessageSentSFX",
                    "TeamJoinRequestReceivedSFX",
                    "TeamJoinRequestDeniedSFX",
                    "AreaFullToSpawnSFX",
                    "OrderReadySFX",
                    "OrderSentSFX",
                    "ComboTimerSFX",
                    "ItemSpawnSFX_1",
                    "ItemSpawnSFX_2",
                    "ItemSpawnSFX_3",
                    "ItemMergeSFX_1",
                    "ItemMergeSFX_2",
                    "ItemMergeSFX_3"}
      .at(std::size_t(type));
}

}  // namespace Vorne::Client
