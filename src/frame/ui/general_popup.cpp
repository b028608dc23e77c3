/*
 * Fills the message box and shows it as a notice. The SetContent overloads all end in Fill, which
 * lays out the rows and binds the buttons through Offer and Bind. ShowNotice and RetoldNotice ask
 * the UI system for the popup and fill it in a callback, so what they need travels in the
 * captures. RetoldNotice also shares a small state with its callback, through which a later Retell
 * finds the box or learns that it was closed.
 */
#include "frame/ui/general_popup.h"

#include "frame/startup/game_coordinator.h"
#include "frame/ui/ui_system.h"

namespace Vorne::Client {

void GeneralPopup::Dismiss(IPopup& popup) { GameCoordinator::Instance().UISystem->HidePopup(popup); }

void GeneralPopup::SetSize(int width, int height) { popup->SetSizeDelta(Vec2(width, height)); }

void GeneralPopup::SetContent(const std::string& messageText, Action closeAction) {
  // The braces make an empty optional, not an empty title: the title row is hidden. An empty
  // string passed as a title would still show the row.
  Fill({}, messageText, closeAction);
}

void GeneralPopup::SetContent(const std::string& titleText, const std::string& messageText,
                              Action closeAction) {
  Fill(titleText, messageText, closeAction);
}

void GeneralPopup::SetContent(const std::string& messageText, Action positiveAction,
                              const std::string& positiveActionText, Action closeAction) {
  Fill({}, messageText, closeAction, Choice{positiveAction, positiveActionText});
}

void GeneralPopup::SetContent(const std::string& titleText, const std::string& messageText,
                              Action positiveAction, const std::string& positiveActionText,
                              Action closeAction) {
  Fill(titleText, messageText, closeAction, Choice{positiveAction, positiveActionText});
}

void GeneralPopup::SetContent(const std::string& messageText, Action positiveAction,
                              const std::string& positiveActionText, Action negativeAction,
                              const std::string& negativeActionText, Action closeAction) {
  Fill({}, messageText, closeAction, Choice{positiveAction, positiveActionText},
       Choice{negativeAction, negativeActionText});
}

void GeneralPopup::SetContent(const std::string& titleText, const std::string& messageText,
                              Action positiveAction, const std::string& positiveActionText,
                              Action negativeAction, const std::string& negativeActionText,
                              Action closeAction) {
  Fill(titleText, messageText, closeAction, Choice{positiveAction, positiveActionText},
       Choice{negativeAction, negativeActionText});
}

// Each part that is left out has its row hidden, so the box shows just what this call was given.
// The overloads pass a negative choice only together with a positive one, which is why the
// positive one alone decides whether room is kept for the buttons.
void GeneralPopup::Fill(const std::optional<std::string>& titleText, const std::string& messageText,
                        Action closeAction, const std::optional<Choice>& positive,
                        const std::optional<Choice>& negative) {
  title->Object().Parent()->SetActive(titleText.has_value());
  title->SetText(titleText.value_or(""));

  message->Object().SetActive(true);
  message->SetText(messageText);
  RectTransform& area = message->Rectangle();
  // Only the vertical offsets change. With a buttons holder 120 high and a title 90 high they
  // become 120 and -90; without buttons and title both are 0, and the message takes that room.
  area.SetOffsets({area.OffsetMin().x, positive ? buttonsHolder->Size().y : 0},
                  {area.OffsetMax().x, titleText ? -titleRect->Size().y : 0});

  closeButton->Object().SetActive(bool(closeAction));
  Bind(*closeButton, closeAction);
  Offer(*positiveButton, *positiveButtonText, positive);
  Offer(*negativeButton, *negativeButtonText, negative);
}

// Hides the whole row when there is no choice, and then leaves the label and the handlers alone.
void GeneralPopup::Offer(Button& button, Text& label, const std::optional<Choice>& choice) {
  button.Object().Parent()->SetActive(choice.has_value());
  if (!choice) return;
  label.SetText(choice->label);
  Bind(button, choice->action);
}

// Adds a handler and removes none, so content set a second time would leave the earlier actions
// running too. The action is given this popup, which lets a plain function such as Dismiss serve
// without captures.
void GeneralPopup::Bind(Button& button, Action action) {
  if (action) button.onClick.Add([this, action] { action(*this); });
}

void ShowNotice(Notice notice) {
  // The callback holds its own copy of the notice, so it does not depend on this call still being
  // on the stack.
  GameCoordinator::Instance().UISystem->ShowPopup(PopupType::GeneralPopup, [notice](IPopup& view) {
    auto& popup = view.As<GeneralPopup>();
    if (notice.size) popup.SetSize(notice.size->x, notice.size->y);
    if (notice.sortingOrder) popup.SetSortingOrder(*notice.sortingOrder);
    if (notice.title)
      popup.SetContent(*notice.title, notice.message, GeneralPopup::Dismiss);
    else
      popup.SetContent(notice.message, GeneralPopup::Dismiss);
  });
}

// notice_ is declared before shown_ and so is set first; the message is read from it because the
// parameter has been moved from by then.
RetoldNotice::RetoldNotice(Notice notice)
    : notice_(std::move(notice)), shown_(std::make_shared<Shown>(Shown{.message = notice_.message})) {
  GameCoordinator::Instance().UISystem->ShowPopup(PopupType::GeneralPopup,
                                                  [size = notice_.size, sortingOrder = notice_.sortingOrder,
                                                   title = notice_.title, shown = shown_](IPopup& view) {
                                                    auto& popup = view.As<GeneralPopup>();
                                                    if (size) popup.SetSize(size->x, size->y);
                                                    if (sortingOrder) popup.SetSortingOrder(*sortingOrder);
                                                    const GeneralPopup::Action close = [shown](IPopup& box) {
                                                      // Recorded before the box is dismissed, so a Retell
                                                      // from here on opens a new one.
                                                      shown->closed = true;
                                                      GeneralPopup::Dismiss(box);
                                                    };
                                                    // The message as last told, which may have changed before
                                                    // the box came.
                                                    if (title)
                                                      popup.SetContent(*title, shown->message, close);
                                                    else
                                                      popup.SetContent(shown->message, close);
                                                    // From here on Retell writes to the box directly.
                                                    shown->box = popup;
                                                  });
}

void RetoldNotice::Retell(std::string message) {
  // The new box is an ordinary notice that shown_ does not follow. closed stays set, so each later
  // Retell opens another.
  if (shown_->closed)
    return ShowNotice({.title = notice_.title,
                       .message = std::move(message),
                       .size = notice_.size,
                       .sortingOrder = notice_.sortingOrder});
  // Stored first: if the box has not come yet, its callback picks up this text. If it has, the
  // label is changed in place.
  shown_->message = std::move(message);
  if (shown_->box) shown_->box->message->SetText(shown_->message);
}

}  // namespace Vorne::Client
