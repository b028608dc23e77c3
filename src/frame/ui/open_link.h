#pragma once

#include <string>

namespace Vorne::Client {

// Opens a web page or a mail with the desktop's own handler. Where that fails, a notice says so, and
// `byHand`: how the player gets there without it.
void OpenLink(const std::string& url, const std::string& byHand);

}  // namespace Vorne::Client
