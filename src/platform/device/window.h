#pragma once

#include <memory>
#include <string>

#include "platform/core/bitmap.h"
#include "platform/core/math.h"

namespace Vorne {

// The desktop window that stands for a phone, with its OpenGL ES 3 context.
class Window {
 public:
  struct Def {
    std::string title = {};
    glm::ivec2 size{480, 960};
    // Draws without any display, at exactly `size`.
    bool offscreen = false;
  };

  struct State {
    bool focused = true, minimized = false, quitRequested = false;
  };

  // Throws when there is no display or no OpenGL ES 3.
  explicit Window(const Def& def);
  ~Window();

  // Hands the waiting events to Input. Closing the window, SIGINT and SIGTERM all request the quit.
  const State& PollEvents();
  glm::ivec2 PixelSize() const;
  void SetIcon(const Bitmap& icon);
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace Vorne
