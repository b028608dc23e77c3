/*
 * Exercises the start-up services through a running game: stored settings and device id, sound,
 * vibration, frame-rate averaging, icon and template lookup, analytics and object pooling. Tests
 * on LocalSettings launch the game themselves, so that they can plant preferences or a language
 * before it starts. Those on FrameServices and Pools use the coordinator or the world at once and
 * rely on MenuTest to have the game up. Results are read from the outside: the preferences, the
 * game log, the sandbox's journal and the transport's recorded requests.
 */
#include "frame/game_test.h"
#include "frame/startup/audio_system.h"
#include "frame/startup/constants.h"
#include "frame/startup/data_system.h"
#include "frame/startup/pool_system.h"
#include "frame/startup/resources_system.h"
#include "frame/startup/vorne_fps.h"
#include "frame/ui/custom_events.h"
#include "gameplay/day/merge_analytics_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/audio/audio_output.h"
#include "platform/device/preferences.h"

namespace Vorne::Client {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

using LocalSettings = GameTest;
using FrameServices = MenuTest;

// Two spaces count as blank: the profile's id is then used and also written back, so the
// preference and the running game agree afterwards.
TEST_F(LocalSettings, TheStoredDeviceIdHoldsUnlessItIsBlank) {
  for (const auto& [stored, used] :
       {std::pair<std::string, std::string>{"an-older-device", "an-older-device"},
        {"  ", game.profile.DeviceId()}}) {
    // The preference is planted between the engine's start and the launch; planted after the
    // launch it would come too late to be picked up.
    game.StartEngine();
    Preferences::Get().SetString(Constants::PP_KEY_DEVICE_ID, stored);
    game.LaunchToMenu();
    EXPECT_EQ(game.Coordinator().resourcesSystem->DeviceId(), used);
    EXPECT_EQ(Preferences::Get().GetString(Constants::PP_KEY_DEVICE_ID), used);
  }
}

TEST_F(LocalSettings, WhateverCannotBeReadIsOn) {
  // Only a real JSON false turns sound off. A value of the wrong type, a document that is not an
  // object and a cut-off document each leave it on, without stopping the launch.
  for (const auto& [stored, soundOn] : {std::pair{R"({"isSoundOn":false})", false},
                                        {R"({"isSoundOn":"no"})", true},
                                        {"[false]", true},
                                        {"{", true}}) {
    SCOPED_TRACE(stored);
    game.StartEngine();
    Preferences::Get().SetString(Constants::PP_KEY_SETTINGS_PREFIX, stored);
    game.LaunchToMenu();
    const SavedSettings& settings = game.Coordinator().resourcesSystem->SavedSettingsData();
    EXPECT_EQ(settings.isSoundOn, soundOn);
    // Music and vibration are absent from the first document and cannot be read from the last two,
    // so they must be on in all four cases.
    EXPECT_TRUE(settings.isMusicOn && settings.isVibrationOn);
  }
}

TEST_F(LocalSettings, MutedMusicIsSilentAtOnceAndFromTheFirstNoteOfTheNextRun) {
  game.LaunchToMenu();
  int changes = 0;
  CustomEvents::Get().OnSettingsChanged.Add([&] { ++changes; });
  AudioSystem& audio = *game.Coordinator().audioSystem;
  game.Coordinator().resourcesSystem->ToggleSettings(SettingsToggleButtonType::Music);
  // Muted music still yields a source, only with a gain of zero, while effects keep theirs: the
  // music switch does not touch them.
  EXPECT_EQ(audio.Play(SoundType::LobbyMusic)->Gain(), 0);
  EXPECT_GT(audio.Play(SoundType::OrderSentSFX)->Gain(), 0);
  EXPECT_EQ(changes, 1);
  // The text is compared whole, so the order of the members and the lack of spaces matter. The key
  // is spelled out here, which pins the place where players' settings are stored.
  EXPECT_EQ(Preferences::Get().GetString("vorne.settings"),
            R"({"isSoundOn":true,"isMusicOn":false,"isVibrationOn":true})");

  game.Restart();
  std::vector<float> gains;
  // The listener has to be added before the menu appears, because it must catch the first play. It
  // notes the gain at that moment, so music that started loud and was muted a frame later would
  // fail. The single expected element also rules out a second play.
  AudioOutput::Get().played.Add([&](const AudioSource& source) { gains.push_back(source.Gain()); });
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_THAT(gains, ElementsAre(0));
}

TEST_F(LocalSettings, TheRegionalBoardsFollowTheLanguage) {
  // A language without boards of its own, here xx, ends up on the EN boards.
  for (const auto& [language, code] : {std::pair<std::string, std::string>{"de", "DE"}, {"xx", "EN"}}) {
    game.host.language = language;
    game.StartEngine();
    EXPECT_EQ(Constants::USER_LEADERBOARD_REGION_ID(), "user-region-" + code);
    EXPECT_EQ(Constants::TEAM_LEADERBOARD_REGION_ID(), "team-region-" + code);
  }
}

TEST(Configuration, AMissingMemberKeepsItsDefault) {
  // With only a production block given, the active environment must be production by default for
  // the host to be h. The key iosApplicationIndetifier is matched letter by letter, so its
  // spelling here and in the reader must stay the same.
  const auto data = MergeEditorData::FromJson(
      R"({"buildNumber":7,"production":{"host":"h","iosApplicationIndetifier":"ios","defineSymbols":[{"symbols":"A"}]}})");
  EXPECT_EQ(data.buildNumber, 7);
  EXPECT_EQ(data.GetActiveEnvironment().host, "h");
  EXPECT_EQ(data.GetActiveEnvironment().port, 443);
  EXPECT_EQ(data.GetiOSApplicationIdentifier(data.activeEnvironment), "ios");
  EXPECT_EQ(data.GetAndroidApplicationIdentifier(data.activeEnvironment), "com.vornestudio.plovaster");
  EXPECT_EQ(data.production.defineSymbols.at(0).symbols, "A");
  // A missing member is forgiven, a member of the wrong type is not.
  EXPECT_ANY_THROW(MergeEditorData::FromJson(R"({"buildNumber":"seven"})"));
}

TEST_F(FrameServices, EverySoundHasItsOwnClipAndOnlyOneTrackPlays) {
  AudioSystem& audio = *game.Coordinator().audioSystem;
  const AudioSource* lobby = audio.Play(SoundType::LobbyMusic);
  // Starting the second track stops the first; the two checks after the loop show that the effects
  // played in between did not disturb this.
  const AudioSource* gameplay = audio.Play(SoundType::GamePlayMusic);
  std::set<std::string> clips;
  // The loop casts integers to sound types, so each value between these two enumerators must be a
  // sound with a clip; a gap would end the test at the ASSERT below.
  for (int type = int(SoundType::UIButtonClickSFX); type <= int(SoundType::ItemMergeSFX_3); ++type) {
    const AudioSource* effect = audio.Play(SoundType(type));
    ASSERT_TRUE(effect);
    // Allows five percent around 0.75, that is 0.7125 to 0.7875.
    EXPECT_NEAR(effect->volume, 0.75, 0.0375);
    // The insertion fails when the name is already in the set, which reveals two sounds sharing a
    // clip.
    EXPECT_TRUE(clips.insert(effect->clip->name).second) << effect->clip->name;
    audio.Stop(SoundType(type));
    EXPECT_FALSE(effect->IsPlaying());
  }
  EXPECT_FALSE(lobby->IsPlaying());
  EXPECT_TRUE(gameplay->IsPlaying());
  // A value without a sound gives null and a log line instead of an exception, so callers have to
  // check the result of Play.
  EXPECT_FALSE(audio.Play(SoundType(2)));
  EXPECT_TRUE(game.log.Contains("Sound: 2 not found!"));
}

TEST_F(FrameServices, VibratesOnlyWhileTheSwitchIsOn) {
  game.Coordinator().audioSystem->Vibrate(Sdk::HapticPreset::Success);
  game.Coordinator().resourcesSystem->ToggleSettings(SettingsToggleButtonType::Vibration);
  // Both forms of the call, with a preset and without, must stay silent now; the journal holds
  // just the one entry from before the toggle.
  game.Coordinator().audioSystem->Vibrate(Sdk::HapticPreset::Failure);
  game.Coordinator().audioSystem->Vibrate();
  EXPECT_THAT(game.sandbox->journal.Read("haptics"),
              ElementsAre(testing::Field(&Sdk::Journal::Entry::event, "Success")));
}

TEST_F(FrameServices, AnUnknownLogoFallsBackWhileAnUnknownIconOrTemplateIsAnError) {
  const DataSystem& data = *game.Coordinator().dataSystem;
  EXPECT_NE(data.GetTeamLogo("11"), data.GetTeamLogo("0"));
  EXPECT_EQ(data.GetTeamLogo("../12"), data.GetTeamLogo("0"));
  EXPECT_TRUE(data.GetItemIcon("R2C3L5"));
  // Checked before the failing lookups, since it shows that falling back to logo 0 is not logged
  // as an error.
  EXPECT_THAT(game.log.Lines(), IsEmpty());

  EXPECT_FALSE(data.GetItemIcon("R2C3L6"));
  EXPECT_TRUE(game.log.Contains("Item icon not found:R2C3L6"));
  // The callback is not called for a missing template, so code waiting for it gets no signal other
  // than the log.
  game.Await(game.Coordinator().resourcesSystem->LoadTemplateFromResources("Areas/None",
                                                                           [](const Template&) { FAIL(); }));
  EXPECT_TRUE(game.log.Contains("Gameobject can't find on path: Areas/None"));
}

TEST_F(FrameServices, TheFrameRateIsAveragedOnlyOnRequest) {
  // Simulates twenty seconds at the given rate. Step moves the clock by kFrameSeconds itself, so
  // only the rest of the frame is added beforehand: at 10 frames per second, 0.1 less
  // kFrameSeconds.
  const auto runAt = [&](int framesPerSecond) {
    for (int frame = 0; frame < 20 * framesPerSecond; ++frame) {
      game.clock.Advance(1.0 / framesPerSecond - game.kFrameSeconds);
      game.Step();
    }
  };
  runAt(10);
  EXPECT_EQ(VorneFPS::FPS(), 10);
  EXPECT_EQ(VorneFPS::CurrentAvgFPS(), 0);
  VorneFPS::StartAvgCalculations(true);
  runAt(20);
  runAt(40);
  // Twenty seconds at 20 and twenty at 40 give 1200 frames in 40 seconds, hence 30. Weighting the
  // rates by frame count would give about 33.3 and fall outside the tolerance.
  EXPECT_NEAR(VorneFPS::CurrentAvgFPS(), 30, 1);
}

TEST_F(FrameServices, GameplayEventsAndErrorsReachTheAnalyticsServiceAlone) {
  MergeAnalyticsSystem& analytics = *game.Coordinator().analytics;
  // Returns the values of the first entry for the event; at(0) throws when nothing was journalled,
  // which fails the test.
  const auto sent = [&](const char* event) {
    return game.sandbox->journal.Read("analytics", event).at(0).values;
  };
  // Drops the requests made while launching, so that the counts below belong to this test.
  game.transport->ClearRequests();
  analytics.DayFinished(7, 120, 9, 59.5f);
  analytics.OrderCompleted("7", 3, true, 2.5f, 2, {"R2B1L2", "R2A1L1"});
  game.Coordinator().logger->Error("Burnt {0}");

  EXPECT_THAT(sent("dayFinished"), ElementsAre(Pair("avg_fps", "59.5"), Pair("coins", "120"), Pair("id", "7"),
                                               Pair("likes", "9")));
  EXPECT_EQ(sent("set_player_level").at("level"), "7");
  EXPECT_EQ(sent("orderCompleted").at("isCombo"), "1");
  EXPECT_THAT(sent("orderCompleted").at("items"), testing::ContainsRegex("R2B1L2.*R2A1L1"));
  // The braces arrive untouched: a message without arguments is not treated as a format.
  EXPECT_THAT(sent("error"), ElementsAre(Pair("code", "100"), Pair("description", "Burnt {0}")));
  // Gives a request time to go out; without the wait the empty list would prove nothing.
  game.Wait(0.2);
  EXPECT_THAT(game.transport->Requests("/event"), IsEmpty());

  // Sign-up is the exception: it reaches the analytics service and also the event endpoint, once.
  analytics.SignUp("Facebook");
  game.Wait(0.2);
  EXPECT_EQ(sent("signUp").at("method"), "Facebook");
  EXPECT_THAT(game.transport->Requests("/event"), SizeIs(1));
}

// The smallest poolable row. Its flag is true between OnGet and OnReturn, which lets a test see
// that the pool called both.
struct Row final : Component, IPoolable {
  PoolType type() const override { return PoolType::ChatRefillListItem; }
  void OnGet() override { taken = true; }
  void OnReturn() override { taken = false; }
  bool taken = false;
};

// The two reference members are initialised after the MenuTest base but before SetUp, so the world
// must already exist when that base has been constructed.
struct Pools : MenuTest {
  static constexpr PoolType kType = PoolType::ChatRefillListItem;
  static void BuildRow(SceneObject& row) { row.Add<Row>(); }

  // One of its own, since the menu's pages have filled the game's.
  PoolSystem& pools = World::Get().Persistent().CreateChild("Pools").Add<PoolSystem>();
  SceneObject& list = AddRect(World::Get().Persistent(), "List");
};

TEST_F(Pools, RowsComeBackLastFirstAndThePoolGrowsFromItsFirstTemplate) {
  // A type for which nothing was pooled gives null.
  EXPECT_FALSE(pools.Get(kType, &list));
  pools.Pool(kType, BuildRow, 1);
  pools.Pool(
      kType, [](SceneObject& row) { BuildRow(row), row.tag = "Second"; }, 1);
  // The two prepared rows come out in the order they were pooled. The third request finds the pool
  // empty and builds a row from the first template, hence the empty tag.
  for (const char* tag : {"", "Second", ""}) EXPECT_EQ(pools.Get(kType, &list)->tag, tag);
  EXPECT_EQ(pools.Object().ChildCount(), 0);

  const auto rows = list.Children();
  EXPECT_TRUE(rows[0]->IsActiveSelf() && rows[0]->Get<Row>()->taken);
  // Given the list's rectangle, Return takes back the rows beneath it, not the list itself.
  pools.Return(list.Rectangle());
  pools.Return(*rows[2]);
  EXPECT_FALSE(rows[0]->IsActiveSelf() || rows[0]->Get<Row>()->taken);
  // The last child comes out first. All three are the old objects, so nothing was built anew.
  for (int i : {2, 1, 0}) EXPECT_EQ(pools.Get(kType, &list), rows[i]);
  EXPECT_NE(pools.Get(kType, &list), rows[2]) << "a row returned twice is queued once";
}

TEST_F(Pools, WhatIsNoRowIsRefused) {
  // The template builds an object without an IPoolable component, so the type is not registered
  // and the three copies do not stay behind.
  pools.Pool(
      kType, [](SceneObject&) {}, 3);
  EXPECT_FALSE(pools.IsPooled(kType));
  EXPECT_TRUE(game.log.Contains("ChatRefillListItem type is not IPoolable."));

  // The handle turns false once its object is destroyed: an object that is no row is destroyed on
  // return, not stored.
  const Handle stray = list.CreateChild("Stray");
  pools.Return(*stray);
  EXPECT_FALSE(stray);
  EXPECT_EQ(pools.Object().ChildCount(), 0);
}

}  // namespace

}  // namespace Vorne::Client
