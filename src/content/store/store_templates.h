#pragma once

namespace Vorne::Client {

// The refill popup, and the sheets of the sandbox's app store and video.
void RegisterStoreTemplates();

}  // namespace Vorne::Client
