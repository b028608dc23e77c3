#include "frame/ui/open_link.h"

#include "frame/ui/general_popup.h"
#include "platform/device/host.h"

namespace Vorne::Client {

namespace {

// Above every view that offers a link, the error popup's 100 included.
constexpr int kNoticeSortingOrder = 101;

}  // namespace

void OpenLink(const std::string& url, const std::string& byHand) {
  if (!Host::Get().OpenUrl(url))
    ShowNotice({.message = "This device could not open it.\n" + byHand, .sortingOrder = kNoticeSortingOrder});
}

}  // namespace Vorne::Client
