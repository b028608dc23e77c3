#pragma once

namespace Vorne::Testing {

// From the start of this process to a first day that takes the player's touch, in the real game on a new
// profile with its local backend. Call it before anything else has been loaded.
double MeasureStartUpMs();

}  // namespace Vorne::Testing
