#pragma once

// Views.
//
// A screen fills the display, one at a time. Any number of popups and at most one overlay of each type lie
// above it. A panel is a page inside the main menu. Each view is a component on the root of its template,
// deriving from the base of its kind.

#include <functional>

#include "frame/ui/view_types.h"
#include "platform/ui/rect_transform.h"

namespace Vorne::Client {

class IView {
 public:
  // May be empty.
  using Callback = std::function<void()>;

  virtual RectTransform& viewRect() const = 0;
  virtual SceneObject& viewObject() const = 0;
  // True once shown, false once hidden.
  virtual bool isActive() const = 0;
  virtual void PlayShowAnimation(Callback onCompleted) = 0;
  virtual void PlayHideAnimation(Callback onCompleted) = 0;

  // The view as its own class: popup.As<TaskPopup>(). Throws if it is of another.
  template <class View>
  View& As() {
    return dynamic_cast<View&>(*this);
  }

 protected:
  ~IView() = default;
};

class IScreen : public IView {
 public:
  virtual ScreenType type() const = 0;
};

class IPanel : public IView {
 public:
  virtual PanelType type() const = 0;
};

class IPopup : public IView {
 public:
  virtual PopupType popupType() const = 0;
  virtual int instanceId() const = 0;
};

class IOverlay : public IView {
 public:
  virtual OverlayType type() const = 0;
  // Told once its show animation has completed.
  virtual void OnFocus() = 0;
};

// What the bases of all kinds share.
template <std::derived_from<IView> Kind>
class ViewComponent : public Component, public Kind {
 public:
  RectTransform& viewRect() const final { return Object().Rectangle(); }
  SceneObject& viewObject() const final { return Object(); }
  bool isActive() const final { return isActive_; }

 protected:
  bool isActive_ = false;
};

// Slides down from above.
class BaseView : public ViewComponent<IView> {
 public:
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
};

// Slides up from below.
class BaseScreen : public ViewComponent<IScreen> {
 public:
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
};

// Grows from its centre.
class BasePopup : public ViewComponent<IPopup> {
 public:
  int instanceId() const final { return instanceId_; }
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;

  // Of the canvas on the popup's root; a higher order is drawn above.
  int SortingOrder() const;
  void SetSortingOrder(int order);
  // Asks the UI system to hide this popup. Harmless once it is hiding or destroyed.
  void Hide();

 protected:
  // An override must call it.
  void Awake() override { instanceId_ = Object().InstanceId(); }

 private:
  int instanceId_ = 0;
};

// Slides down from above, and can be hidden on its way in.
class BaseOverlay : public ViewComponent<IOverlay> {
 public:
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
  void OnFocus() override {}

 protected:
  // How far above its place it starts and ends.
  virtual float SlideDistance() const { return viewRect().Size().y; }
};

// Appears without motion.
class BasePanel : public ViewComponent<IPanel> {
 public:
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
};

// A page of the main menu. All five are enabled together; the pager gives one of them the focus.
class MainMenuScreenBasePanel : public BasePanel {
 public:
  virtual void OnFocus() {}
  virtual void OnUnFocus() {}

 protected:
  // Sizes the page to the canvas. An override must call it.
  void OnEnable() override { viewRect().SetSize(RectTransform::CanvasSize()); }
};

}  // namespace Vorne::Client
