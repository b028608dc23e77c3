#include <cstdlib>

namespace {

// Set before any test opens a sound or graphics device. Sound goes to the silent driver, so that no sound
// server is asked (its client leaves a folder in /tmp), and the graphics driver keeps no shader cache in the
// home folder, so that a run leaves nothing behind and does not depend on what an earlier one left. A value
// already set stands.
const bool kEnvironmentSet = [] {
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return true;
}();

}  // namespace
