#pragma once

// The three screens other than the main menu.

#include "frame/ui/views.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// Shows the version while the game starts.
class SplashScreen final : public BaseScreen {
 public:
  Handle<Text> versionText;

  ScreenType type() const override { return ScreenType::SplashScreen; }

 private:
  void Start() override { ShowVersion(); }
  Task<> ShowVersion();
};

// A screen that comes and goes without motion.
class InstantScreen : public BaseScreen {
 public:
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
};

// Covers a scene change.
class LoadingScreen final : public InstantScreen {
 public:
  ScreenType type() const override { return ScreenType::LoadingScreen; }
};

// Frames a day.
class GameplayScreen final : public InstantScreen {
 public:
  ScreenType type() const override { return ScreenType::GameplayScreen; }

  void Navigate(ScreenType target);

 private:
  void OnEnable() override;
};

}  // namespace Vorne::Client
