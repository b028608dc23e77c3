#pragma once

#include "gameplay/day/day.h"
#include "gameplay/day/like_ui.h"
#include "gameplay/day/order_ui.h"
#include "platform/audio/audio_source.h"

namespace Vorne::Client {

class GameManager;

// The top of the game scene: the current order, the day's progress and the combo timer.
class OrderPanelUI final : public Component {
 public:
  void init(GameManager& g);
  void setOrder(const Order& order);
  void updateOrderText(int current, int total);
  // The timer shows while `percent`, a fraction, is above 0.
  void updateOderTimePercent(float percent, int timeLeft);
  void setReadyItems(std::vector<std::string> readyItems);
  void setLike(int like);
  void setReward(int reward);

  void onDeliverOrderClick();
  void onItemClick(const std::string& item);
  // The exit button.
  void onSettings();

  Handle<SceneObject> content;
  // Its root has an OrderUI.
  Template orderUIPref;
  Handle<OrderUI> currentOrderUI;
  std::vector<SpriteRef> customerSprites;
  Handle<LikeUI> likePanel;
  Handle<Text> dayText, orderCountText;
  Handle<SceneObject> comboUI;
  Handle<Image> comboProgressBar;
  Handle<Text> comboProgressTime;
  std::function<void()> onOrderDeliveredListener;

 private:
  void OnDisable() override { StopTimerSound(); }
  bool IsTimerSoundPlaying() const { return timerSoundSource && timerSoundSource->IsPlaying(); }
  void StopTimerSound();

  Handle<AudioSource> timerSoundSource;
  Handle<GameManager> game;
};

}  // namespace Vorne::Client
