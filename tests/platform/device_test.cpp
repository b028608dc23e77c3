/*
 * Checks what the device layer keeps and shows: stored values across an engine restart, a damaged
 * store, and how the window's shape becomes a logical screen. The first test works through the
 * global stores while its harness stops and starts the engine, so a value found afterwards must
 * have come from the profile's files. The other two build a Screen or ProtectedStorage of their
 * own and need no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/files.h"
#include "platform/device/preferences.h"
#include "platform/device/protected_storage.h"
#include "platform/device/screen.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

namespace fs = std::filesystem;

TEST(Device, StateSurvivesARestartAndADamagedFileIsSetAside) {
  EngineHarness harness;
  const std::string deviceId = harness.profile.DeviceId(),
                    preferences = harness.profile.PathOf("preferences.json");
  Preferences::Get().SetInt("answer", 42);
  ProtectedStorage::Get().SetString("token", "secret");
  harness.StopEngine();
  harness.StartEngine();
  EXPECT_EQ(Preferences::Get().GetInt("answer"), 42);
  EXPECT_EQ(ProtectedStorage::Get().GetString("token"), "secret");
  EXPECT_EQ(harness.profile.DeviceId(), deviceId);
  EXPECT_EQ(fs::status(harness.profile.PathOf("secrets.json")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  harness.StopEngine();
  // Written while the engine is down, so that the cut JSON is what the next start finds.
  WriteFileAtomically(preferences, "{\"answer\": ");
  harness.StartEngine();
  EXPECT_FALSE(Preferences::Get().HasKey("answer"));
  EXPECT_EQ(ReadFile(preferences + ".damaged"), "{\"answer\": ");
  EXPECT_TRUE(harness.log.Contains("is damaged"));
}

TEST(Device, TheScreenFollowsTheWindowAndIsLetterboxedBeyondPhoneShapes) {
  struct Case {
    glm::ivec2 window;
    float height;
    Rect viewport;
  };
  Screen screen;
  // The heights fit a width of 1080 units: 1080 * 1000 / 450 = 2400. Outside the ratios 2:1 to 7:3
  // bars appear: a 1000x800 window uses 800 / 2 = 400 of its width, from x = 300, and a 300x1000
  // one 300 * 7 / 3 = 700 of its height, from y = 150.
  for (const Case& c :
       {Case{{450, 1000}, 2400, {0, 0, 450, 1000}}, Case{{1000, 800}, 2160, {300, 0, 400, 800}},
        Case{{300, 1000}, 2520, {0, 150, 300, 700}}}) {
    screen.FitTo(c.window);
    EXPECT_EQ(screen.Size().y, c.height);
    EXPECT_EQ(screen.Viewport(), c.viewport);
  }
}

// Run by keyring_test.sh, which supplies a keyring of its own.
TEST(Keyring, DISABLED_HoldsSecretsInPlaceOfTheFile) {
  const TempDirectory directory;
  const std::string file = directory.Path() + "/secrets.json";
  ProtectedStorage(file, "plovaster-test").SetString("token", "secret");
  EXPECT_FALSE(fs::exists(file));
  // A second instance, the first being gone at the end of its statement: with no file there, the
  // secret must have come through the keyring.
  ProtectedStorage storage(file, "plovaster-test");
  EXPECT_EQ(storage.GetString("token"), "secret");
  storage.DeleteKey("token");
  EXPECT_EQ(storage.GetString("token"), "");
}

}  // namespace

}  // namespace Vorne::Testing
