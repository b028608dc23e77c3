/*
 * Checks the life of scene objects: the order of component hooks, the order in which Euler angles
 * apply, and tweens whose target may vanish. Recorders on several objects write their hooks into
 * one shared string, so that the order across objects can be compared as a whole.
 */
#include <gtest/gtest.h>

#include "platform/scene/resources.h"
#include "platform/tween/tween.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

struct Recorder : Component {
  explicit Recorder(std::string& target) : calls(target) {}
  void Note(const char* hook) { calls += Object().name + "." + hook + " "; }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  std::string& calls;
};

TEST(Scene, RunsHooksInOrderAndKeepsPersistentObjects) {
  // Declared before the harness so as to outlive it, since the recorders hold a reference to it
  // and write even while they are destroyed.
  std::string calls;
  EngineHarness harness;
  Resources::Get().Register<Template>("Scenes/Empty", [](SceneObject&) {});
  const Handle kept = World::Get().Scene().CreateChild("kept");
  World::Get().DontDestroyOnLoad(*kept);
  const auto build = [&](SceneObject& root) {
    root.Add<Recorder>(calls);
    root.CreateChild("b").Add<Recorder>(calls);
    calls += "wired ";
  };
  World::Get().Scene().Instantiate(build, "a");
  // Loading takes a and b away, hence the last four entries, while the persistent object must live
  // on.
  harness.Await(World::Get().LoadSceneAsync("Empty"));
  EXPECT_EQ(
      calls,
      "wired a.awake b.awake a.enable b.enable a.start b.start a.disable b.disable a.destroy b.destroy ");
  EXPECT_TRUE(kept);
}

TEST(Scene, EulerAnglesApplyAboutZThenXThenY) {
  EXPECT_LT(glm::distance(Euler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  // Right turns to up about z, to forward about x and back to right about y; no other order of the
  // three ends there.
  EXPECT_LT(glm::distance(Euler({90, 90, 90}) * kRight, kRight), 1e-5f);
  EXPECT_LT(glm::distance(EulerAngles(Euler({-35, 120, -57})), Vec3(-35, 120, -57)), 1e-2f);
}

TEST(Tween, CompletesOnceUnlessItsTargetIsGone) {
  EngineHarness harness;
  SceneObject &kept = World::Get().Scene().CreateChild("kept"),
              &doomed = World::Get().Scene().CreateChild("doomed");
  int completions = 0;
  for (SceneObject* object : {&kept, &doomed})
    TweenLocalMove(*object, {4, 0, 0}, 1).OnComplete([&] { ++completions; });
  harness.Wait(0.5);
  // Half way through, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the 4.
  EXPECT_NEAR(kept.localPosition.x, 3, 1e-3) << "the default ease is out-quad";
  doomed.Destroy();
  harness.Wait(1);
  EXPECT_EQ(kept.localPosition.x, 4);
  EXPECT_EQ(completions, 1);
}

}  // namespace

}  // namespace Vorne::Testing
