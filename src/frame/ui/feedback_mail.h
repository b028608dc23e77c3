#pragma once

namespace Vorne::Client {

// Opens a mail to the support address in the player's mail application, with the game's diagnostics filled
// in.
void SendFeedbackMail();

}  // namespace Vorne::Client
