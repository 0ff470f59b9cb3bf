/*
 * Turns SDL's events into calls on the `Pointer` and the `Device`. The constructor sets the hints,
 * starts SDL, and makes the window and then its context, an order that SDL requires. From then on
 * each DeliverEvents empties SDL's queue through Native::Deliver and measures the window
 * afterwards. Native owns the SDL handles and keeps the scale and the finger's state that its
 * handlers share.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/device/device.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

constexpr SDL_Keycode ShakeKey = SDLK_s;
constexpr glm::ivec2 SmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float LargestShareOfDisplay = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on drivers that show nothing, and takes X11 even where a Wayland desktop
/// would blur it on a dense display. The variable SDL_VIDEODRIVER still overrides this.
const char* VideoDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11"; }

// Shrinks both sides by the tighter ratio, which keeps the shape, and then by the share for the
// title bar. With 1920 by 1000 usable, a size of 1000 by 2000 gives ratios of 1.92 and 0.5, so it
// becomes 460 by 920. A size that fits, or a display that cannot be measured, leaves it as it was.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Vec2 room = Vec2(usable.w, usable.h) / Vec2(size);
  const float fit = std::min(room.x, room.y);
  return fit >= 1 ? size : glm::ivec2(Vec2(size) * fit * LargestShareOfDisplay);
}

void DeliverKey(const SDL_KeyboardEvent& key) {
  Pointer& pointer = Use<Pointer>();
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE: return pointer.PressKey(EditKey::Backspace);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return pointer.PressKey(EditKey::Enter);
    case ShakeKey:
      // A held key repeats, but one press is one shake. While the player types, the key is only a
      // letter, which arrives by SDL_TEXTINPUT.
      if (!key.repeat && !pointer.IsTyping()) Use<Device>().Shake();
      return;
    default: return;
  }
}

}  // namespace

struct Window::Native {
  // The context goes before its window, and both before SDL itself. This also runs when the
  // constructor of Window throws, as `_native` is complete by then, so either handle may still be
  // null.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void MeasureScreen();
  void Deliver(const SDL_Event& event);
  void DeliverWindowEvent(const SDL_WindowEvent& event);
  void LiftFinger();

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Drawable pixels for each of the desktop's units, for example 2 on a display of double density.
  // SDL gives the mouse in units, and the pointer is given pixels.
  Vec2 pixelsPerUnit{1};
  // Pairs each press with one release, and keeps a mouse that merely hovers from counting as a
  // move.
  bool fingerIsDown = false;
};

void Window::Native::MeasureScreen() {
  glm::ivec2 units, pixels;
  SDL_GetWindowSize(window, &units.x, &units.y);
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  // A window with no area would spoil the divisions below, so the last good scale and screen are
  // kept.
  if (std::min({units.x, units.y, pixels.x, pixels.y}) <= 0) return;
  pixelsPerUnit = Vec2(pixels) / Vec2(units);

  Device& device = Use<Device>();
  // This runs after every round of events, so the device is told only when the size in pixels has
  // changed.
  if (pixels == glm::ivec2(device.Screen().width, device.Screen().height)) return;
  // The window stands for a phone of one physical height, however many pixels it has.
  const ScreenInfo phone;
  // The dpi follows the height: a window with half the pixels of the default phone's height gets
  // half its dpi.
  device.SetScreen(
      {pixels.x, pixels.y, phone.dpi * static_cast<float>(pixels.y) / static_cast<float>(phone.height)});
}

// SDL reports the first touch as the mouse, so these serve both.
void Window::Native::Deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // The button is tested first, so that a right click does not mark the finger as down. A
      // second left press while it is down is dropped.
      if (event.button.button != SDL_BUTTON_LEFT || std::exchange(fingerIsDown, true)) return;
      return Use<Pointer>().Press(Vec2(event.button.x, event.button.y) * pixelsPerUnit);
    case SDL_MOUSEMOTION:
      if (fingerIsDown) Use<Pointer>().Move(Vec2(event.motion.x, event.motion.y) * pixelsPerUnit);
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) LiftFinger();
      return;
    case SDL_TEXTINPUT: return Use<Pointer>().Type(event.text.text);
    case SDL_KEYDOWN: return DeliverKey(event.key);
    case SDL_WINDOWEVENT: return DeliverWindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return Use<Device>().SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return Use<Device>().SetPaused(false);
    case SDL_QUIT: return Use<Device>().Quit();
    default: return;
  }
}

void Window::Native::DeliverWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // The release would go to another window, and the finger would stay down for ever.
    case SDL_WINDOWEVENT_FOCUS_LOST: return LiftFinger();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return Use<Device>().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Use<Device>().SetPaused(false);
    default: return;
  }
}

// The flag is cleared as it is read, so a button that comes up after the focus was lost does not
// release twice.
void Window::Native::LiftFinger() {
  if (std::exchange(fingerIsDown, false)) Use<Pointer>().Release();
}

Window::Window(const std::string& title, glm::ivec2 size) : _native(std::make_unique<Native>()) {
  // SDL chooses its video driver inside SDL_Init, so the hints must be set before it.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers());
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  // SDL picks the pixel format when it creates the window, so these attributes have to be set
  // before that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  size = FitToDisplay(size);
  _native->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_native->window) _native->context = SDL_GL_CreateContext(_native->window);
  // The context stays null when the window could not be made, so this one test covers both
  // failures.
  if (!_native->context) Fail("OpenGL ES 3 is not available");
  SDL_SetWindowMinimumSize(_native->window, SmallestSize.x, SmallestSize.y);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::DeliverEvents() {
  // The queue is emptied before measuring, so a resize that was waiting in it reaches the device
  // in the same call.
  for (SDL_Event event; SDL_PollEvent(&event);) _native->Deliver(event);
  _native->MeasureScreen();
}

void Window::Swap() { SDL_GL_SwapWindow(_native->window); }

}  // namespace engine
