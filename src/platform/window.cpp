/*
 * Opens the game's window and turns SDL's events into inputs. State owns the video subsystem, the
 * window, the renderer and what draws and reads with them. The window is created hidden and shown
 * once all of State exists. After that, poll tells the canvas about window changes and lets the
 * reader decide which events are inputs.
 */
#include "platform/window.hpp"

#include "base/stage.hpp"
#include "platform/input_reader.hpp"
#include "platform/rasteriser.hpp"

namespace stapelwerk {
namespace {

using Cursor = Owned<SDL_Cursor, SDL_FreeCursor>;

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_APP_NAME, "Wendel the Box");
        // Fingers and the mouse are read each by itself; neither must stand in for the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front counts as a press too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Keeps X11 compositors running, which SDL would otherwise ask to step aside.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on drivers that show nothing.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // The drivers are tried in the order listed. With the default priority, a driver set in
        // the environment still wins.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,KMSDRM",
                                SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            failWithSdlError("open a display");
        }
        SDL_DisableScreenSaver();
        SDL_StopTextInput();
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SDL_Window* openWindow(const std::filesystem::path& assets) {
    // These bounds stand if SDL cannot tell the real ones.
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The largest scale at which the stage fits into most of the screen. Above 1 it is rounded
    // down to halves: 1.7 gives floor(3.4) / 2 = 1.5. Below 1 it is kept, as rounding down would
    // give 0.5 or 0.
    const double fitting = Letterbox(Size{screen.w * 0.95, screen.h * 0.92}).scale;
    // Whole and half scales are the sharpest.
    const Size size = stage.bounds().size() * (fitting < 1 ? fitting : std::floor(2 * fitting) / 2);

    SDL_Window* window = checked(
        SDL_CreateWindow("Wendel the Box", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         toPixel(size.width), toPixel(size.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        "open a window");
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_SetWindowIcon(window, Rasteriser(assets).picture("pictures/icon", 64, 64).get());
    return window;
}

} // namespace

// The order of the members matters. They are made from the top down and destroyed from the bottom
// up, so video is up before the window opens and the canvas goes before its renderer.
struct Window::State {
    explicit State(const std::filesystem::path& assets)
        : window(openWindow(assets)),
          renderer(checked(SDL_CreateRenderer(window.get(), -1, 0), "make a renderer")),
          canvas(*renderer, assets) {}

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer;
    Canvas canvas;
    Cursor hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    InputReader reader;
};

Window::Window(const std::filesystem::path& assets) : state_(std::make_unique<State>(assets)) {
    SDL_ShowWindow(state_->window.get());
}

Window::~Window() = default;

Canvas& Window::canvas() {
    return state_->canvas;
}

std::optional<Input> Window::poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // After a device reset the textures are lost and have to be made again.
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            canvas().reset();
        } else if (event.type == SDL_WINDOWEVENT) {
            canvas().invalidate();
        }
        int width = 0;
        int height = 0;
        // Taken in window units, as the mouse's positions are; on a high-density display the
        // output has more pixels.
        SDL_GetWindowSize(state_->window.get(), &width, &height);
        const Size size{static_cast<double>(width), static_cast<double>(height)};
        if (const auto input = state_->reader.read(event, size)) {
            // Later events stay queued, so the caller has to poll until nothing comes back.
            return input;
        }
    }
    return std::nullopt;
}

void Window::showHandCursor(bool hand) {
    // If the hand cursor could not be made, the default one stands in.
    SDL_Cursor* wanted = hand && state_->hand ? state_->hand.get() : SDL_GetDefaultCursor();
    if (SDL_GetCursor() != wanted) {
        SDL_SetCursor(wanted);
    }
}

} // namespace stapelwerk
