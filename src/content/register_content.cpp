#include "content/register_content.h"

namespace Vorne::Client {

void RegisterContent() {}

}  // namespace Vorne::Client
