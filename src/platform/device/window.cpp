/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on Input.
 * PollEvents drains the queue through Native::Handle, which converts mouse and touch positions to
 * screen units and keeps focus, minimized and quit flags in one State. Screen must already be
 * fitted to the window when pointer events are handled, since the conversion reads its viewport
 * and scale.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <optional>

#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace Vorne {

namespace {

// Shares the id space of SDL's touch fingers, as do the -2 to -4 of the F12 gesture, so the mouse
// needs an id of its own.
constexpr int64_t kMouseFinger = -1;

std::optional<KeyPress::Key> EditingKey(const SDL_Keysym& key) {
  using enum KeyPress::Key;
  switch (key.sym) {
    case SDLK_BACKSPACE: return Backspace;
    case SDLK_DELETE: return Delete;
    case SDLK_LEFT: return Left;
    case SDLK_RIGHT: return Right;
    case SDLK_HOME: return Home;
    case SDLK_END: return End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Done;
    case SDLK_ESCAPE: return Cancel;
    // A plain "v" is no editing key; it arrives as SDL_TEXTINPUT instead.
    case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Paste) : std::nullopt;
    default: return std::nullopt;
  }
}

// F12 stands for three fingers, put down where they can press nothing.
void TouchWithThreeFingers(Input& input) {
  const Vec2 outside(-1000);
  // All three go down before the first is lifted, so that Input sees them held together.
  for (const int finger : {-2, -3, -4}) input.Press(finger, outside);
  for (const int finger : {-2, -3, -4}) input.Release(finger, outside);
}

// Shrinks a window that is too tall, keeping its proportions and leaving room for the title bar.
// With 768 usable rows, 480x960 is scaled by 720 / 960 = 0.75 to 360x720. The size is returned
// unchanged if the display's bounds cannot be read.
glm::ivec2 FitOnDisplay(glm::ivec2 size) {
  constexpr int kTitleBar = 48;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size.y <= usable.h) return size;
  return Vec2(size) * (float(usable.h - kTitleBar) / float(size.y));
}

}  // namespace

// Owns the SDL objects. It exists before SDL_Init is called, so when the Window constructor
// throws, this destructor still cleans up whatever had been made by then.
struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  State state;

  ~Native() {
    // The context goes before its window, and both before SDL itself shuts down.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  glm::ivec2 PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
  }

  // From fractions of the window, measured from its top left.
  Vec2 FractionToScreen(Vec2 fraction) const {
    // Flips y to count upwards, then goes from window pixels to screen units. With 1000x2000
    // pixels, a viewport starting at (0, 100) and a pixel scale of 2, the fraction (0.5, 0.25)
    // becomes pixel (500, 1500) and then (250, 700).
    const Screen& screen = Screen::Get();
    return (Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize()) - screen.Viewport().Min()) /
           screen.PixelScale();
  }

  Vec2 MouseToScreen(int x, int y) const {
    // Mouse events count in window units, which on a high-DPI display are not pixels, hence
    // SDL_GetWindowSize and not PixelSize. The half aims at the centre of the unit: x = 0 in a
    // width of 480 is 0.5 / 480.
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return FractionToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) state.focused = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) state.focused = false;
    // Read from the flags at every window event, so that minimizing, hiding, restoring and showing
    // need no cases of their own.
    state.minimized = SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
  }

  void Handle(const SDL_Event& event, Input& input) {
    // A lambda, because tfinger holds meaningful data only in the finger events.
    const auto finger = [&] { return FractionToScreen({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
      case SDL_QUIT: state.quitRequested = true; break;
      case SDL_WINDOWEVENT: HandleWindow(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Press(kMouseFinger, MouseToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Release(kMouseFinger, MouseToScreen(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION: input.Move(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEWHEEL:
        input.Scroll(event.wheel.preciseY, MouseToScreen(event.wheel.mouseX, event.wheel.mouseY));
        break;
      case SDL_FINGERDOWN: input.Press(event.tfinger.fingerId, finger()); break;
      case SDL_FINGERMOTION: input.Move(event.tfinger.fingerId, finger()); break;
      case SDL_FINGERUP: input.Release(event.tfinger.fingerId, finger()); break;
      case SDL_TEXTINPUT: input.Type({.text = event.text.text}); break;
      case SDL_KEYDOWN:
        // Key repeats pass through, so a held Backspace goes on deleting; F12 below acts once per
        // press.
        if (const auto key = EditingKey(event.key.keysym)) input.Type({.key = *key});
        if (event.key.keysym.sym == SDLK_F12 && !event.key.repeat) TouchWithThreeFingers(input);
        break;
    }
  }
};

Window::Window(const Def& def) : native_(std::make_unique<Native>()) {
  // Hints come before SDL_Init, which reads the video driver. Without this one, SDL would also
  // report each touch as a mouse press, and Input would get it twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Named outright: left to itself, SDL falls back to drawing where nobody can see it.
  if (def.offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw Exception(std::string("there is no display to open a window on: ") + SDL_GetError());

  // SDL applies these attributes when the window and context are created, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const glm::ivec2 size = def.offscreen ? def.size : FitOnDisplay(def.size);
  native_->window =
      SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
  // Covers a failed window too, as the context then stays null.
  if (!native_->context) throw Exception(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
  // Needs the current context, which SDL_GL_CreateContext has just set. Offscreen there is no
  // display to wait for.
  SDL_GL_SetSwapInterval(def.offscreen ? 0 : 1);
}

Window::~Window() = default;

// The reference is to the live state, which later calls change. Once set, quitRequested stays set.
const Window::State& Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) native_->Handle(event, Input::Get());
  return native_->state;
}

glm::ivec2 Window::PixelSize() const { return native_->PixelSize(); }
void Window::Present() { SDL_GL_SwapWindow(native_->window); }

void Window::SetIcon(const Bitmap& icon) {
  // The surface borrows the bitmap's pixels, four bytes each, without copying them.
  // SDL_SetWindowIcon makes its own copy, so the surface can be freed at once, and freeing it
  // leaves the bitmap alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(icon.pixels.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(native_->window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace Vorne
