#pragma once

#include <memory>
#include <optional>

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// The message box: a message with an optional title, up to two labelled actions and an optional close button.
// No button hides it by itself; pass GeneralPopup::Dismiss for that. Set its content once.
class GeneralPopup final : public BasePopup {
 public:
  // May be empty. An empty close action hides the close button.
  using Action = std::function<void(IPopup&)>;

  // The parents of `title` and of the two action buttons are their rows.
  Handle<Text> title, message, positiveButtonText, negativeButtonText;
  Handle<Button> closeButton, positiveButton, negativeButton;
  // The message keeps clear of the first two. `popup` is the box.
  Handle<RectTransform> titleRect, buttonsHolder, popup;

  // The action that hides the popup it is given.
  static void Dismiss(IPopup& popup);

  PopupType popupType() const override { return PopupType::GeneralPopup; }

  void SetSize(int width, int height);

  void SetContent(const std::string& messageText, Action closeAction);
  void SetContent(const std::string& titleText, const std::string& messageText, Action closeAction);
  void SetContent(const std::string& messageText, Action positiveAction,
                  const std::string& positiveActionText, Action closeAction);
  void SetContent(const std::string& titleText, const std::string& messageText, Action positiveAction,
                  const std::string& positiveActionText, Action closeAction);
  void SetContent(const std::string& messageText, Action positiveAction,
                  const std::string& positiveActionText, Action negativeAction,
                  const std::string& negativeActionText, Action closeAction);
  void SetContent(const std::string& titleText, const std::string& messageText, Action positiveAction,
                  const std::string& positiveActionText, Action negativeAction,
                  const std::string& negativeActionText, Action closeAction);

 private:
  struct Choice {
    Action action;
    std::string label;
  };

  void Fill(const std::optional<std::string>& titleText, const std::string& messageText, Action closeAction,
            const std::optional<Choice>& positive = {}, const std::optional<Choice>& negative = {});
  void Offer(Button& button, Text& label, const std::optional<Choice>& choice);
  void Bind(Button& button, Action action);
};

// A message whose only button is the close button, which hides it. What is left out stays as in the template.
struct Notice {
  std::optional<std::string> title = {};
  std::string message = {};
  std::optional<glm::ivec2> size = {};
  std::optional<int> sortingOrder = {};
};

// ShowNotice({.message = "You don't have enough coins!", .size = {{1200, 600}}, .sortingOrder = 50});
void ShowNotice(Notice notice);

// A notice that can be told again: in the same box while it shows, and in a new one once it was closed.
class RetoldNotice {
 public:
  // Shows it.
  explicit RetoldNotice(Notice notice);
  void Retell(std::string message);

 private:
  struct Shown {
    // Empty until the box has come.
    Handle<GeneralPopup> box;
    std::string message;
    bool closed = false;
  };
  Notice notice_;
  std::shared_ptr<Shown> shown_;
};

}  // namespace Vorne::Client
