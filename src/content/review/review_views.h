#pragma once

namespace Vorne::Client {

// The two rate-us dialogs and the sandbox's review sheet.
void RegisterReviewViews();

}  // namespace Vorne::Client
