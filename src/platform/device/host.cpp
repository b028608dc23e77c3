#include "platform/device/host.h"

#include <SDL.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.h"

namespace Vorne {

std::string DesktopHost::Clipboard() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void DesktopHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// SDL hands the URL to the desktop's opener as one argument, never through a shell.
namespace {

// On X11 and Wayland, SDL starts xdg-open and reports success without waiting for it, even where there is
// none to start.
bool HasDesktopOpener() {
#if defined(__linux__)
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const size_t end = std::min(folders.find(':'), folders.size());
    const std::string opener = std::string(folders.substr(0, end)) + "/xdg-open";
    if (end > 0 && access(opener.c_str(), X_OK) == 0) return true;
    folders.remove_prefix(std::min(end + 1, folders.size()));
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

bool DesktopHost::OpenUrl(const std::string& url) {
  if (!HasDesktopOpener()) {
    Log::Warning("Cannot open a link: this desktop has no xdg-open.");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning(std::string("Cannot open a link: ") + SDL_GetError());
  return false;
}

std::string DesktopHost::Language() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales->language ? locales->language : "en";
  SDL_free(locales);
  return language;
}

std::string DesktopHost::OperatingSystem() const {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

// Connecting a datagram socket only looks the route up.
bool DesktopHost::CanReach(const std::string& hostName) const {
  addrinfo wanted{};
  wanted.ai_socktype = SOCK_DGRAM;
  addrinfo* addresses = nullptr;
  if (getaddrinfo(hostName.c_str(), "443", &wanted, &addresses) != 0) return false;
  bool routed = false;
  for (const addrinfo* address = addresses; address && !routed; address = address->ai_next) {
    const int probe = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) continue;
    routed = connect(probe, address->ai_addr, address->ai_addrlen) == 0;
    close(probe);
  }
  freeaddrinfo(addresses);
  return routed;
}

}  // namespace Vorne
