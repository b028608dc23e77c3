/*
 * Puts a text on the clipboard by handing it to the host.
 */
#pragma once

#include "platform/device/host.h"

namespace Vorne::Client {

struct CopyToClipboard {
  static void CopyText(const std::string& textToBeCopied) { Host::Get().SetClipboard(textToBeCopied); }
};

}  // namespace Vorne::Client
