#include "engine/host/GameWindow.h"

#include "engine/animation/Animations.h"
#include "engine/base/Format.h"
#include "engine/base/MemoryByKind.h"
#include "engine/host/Engine.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Lifecycle.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "engine/ui/AmbientMotion.h"
#include "engine/ui/Stage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include <SDL.h>

namespace {

using FrameClock = std::chrono::steady_clock;

constexpr double DecorativeStepRate = 30;
/// After a longer stall the game carries on where it was instead of leaping ahead.
constexpr float LongestFrame = 0.1f;
/// Keeps the loop from spinning where the display does not pace it.
constexpr int FastestFrameRate = 300;
/// The frames that are only stepped, while the GPU opens or a draw rate leaves them undrawn, come this often: what
/// waits for them moves on a step at a time.
constexpr int SteppedFrameRate = 1000;
/// A screen that has changed only as it said it would (a countdown's next second, a loop's next step, a caret's blink)
/// for this long rests until the next such change, or until the player acts: in between nothing is drawn and hardly
/// anything is done.
constexpr auto StillAfter = std::chrono::milliseconds(500);
/// What else may change it is looked at this often meanwhile.
constexpr int StillWaitMilliseconds = 100;
/// An unforeseen change on a resting screen keeps the loop awake only this long, in case it goes on moving; what goes
/// on changing keeps it awake as long as it does.
constexpr auto WokenFor = std::chrono::milliseconds(34);
/// What moves by itself but has drawn nothing in this many of its steps in a row lies out of sight.
constexpr int UnseenStepsBorne = 8;
/// And longer still, more rarely.
constexpr auto AsleepAfter = std::chrono::seconds(3);
constexpr int AsleepWaitMilliseconds = 250;

/// In how many real seconds the screen changes by itself, of all that the game knows will: the countdowns, the carets,
/// what moves (unless `withMotion` is false) and the coroutines that wait for a time. 0 when something may change in
/// every frame; negative when nothing is due.
double SoonestChange(Engine& engine, bool withMotion) {
    double soonest = engine.Get<Lifecycle>().SoonestChange();
    const double motion = withMotion ? engine.Get<Animations>().NextChangeIn() : -1;
    for (const double seconds : {motion, engine.Get<World>().NextResumeIn()})
        if (seconds >= 0 && (soonest < 0 || seconds < soonest))
            soonest = seconds;
    return soonest;
}

/// How long a resting loop waits for the player: its usual pause, or until the next change that is due, and a
/// millisecond more, so that the frame it wakes for shows it.
int RestFor(double soonest, FrameClock::duration still) {
    const int wait = still >= AsleepAfter ? AsleepWaitMilliseconds : StillWaitMilliseconds;
    return soonest > 0 ? std::min(static_cast<int>(std::ceil(soonest * 1000)) + 1, wait) : wait;
}

/// SDL falls back to drivers that show nothing. They count only when asked for by name.
bool IsVideoInvisible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Point SizeThatFitsDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float share = 0.9f;
    const float scale = std::min({share * desktop.w / CanvasSize.X, share * desktop.h / CanvasSize.Y, 1.0f});
    const int height = static_cast<int>(CanvasSize.Y * scale) / 16 * 16;
    return {height * 9 / 16, height};
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F5: return Key::F5;
    default: return Key::None;
    }
}

} // namespace

GameWindow::GameWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsVideoInvisible()) {
        SDL_Quit();
        Fail("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
    }

    const SDL_Point size = SizeThatFitsDesktop();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        Fail("The window could not be opened: {}", reason);
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    _wakeEvent = SDL_RegisterEvents(1);
}

GameWindow::~GameWindow() {
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

std::unique_ptr<IRenderer> GameWindow::CreateRenderer() {
    return Renderers::ForWindow(_window, _verticalSync);
}

void GameWindow::Run(Engine& engine) {
    const Lifecycle& lifecycle = engine.Get<Lifecycle>();
    Stage& stage = engine.Get<Stage>();
    FramePacer& pacer = engine.Get<FramePacer>();
    Adopt(engine);
    // A rest waits for the window's events, and what another thread hands over ends it as one.
    pacer.SetWaiting({.Wait = [this, &engine](FrameClock::time_point until) { return AwaitEvent(until, engine); },
                      .Ring =
                          [wake = _wakeEvent] {
                              SDL_Event event{};
                              event.type = wake;
                              if (wake != static_cast<Uint32>(-1))
                                  SDL_PushEvent(&event);
                          }});
    auto previous = FrameClock::now();
    auto lastChange = previous;
    auto lastDraw = previous - std::chrono::seconds(1);
    bool resting = false;
    auto awakeUntil = previous;
    // When the last frame said that the screen would next change by itself.
    std::optional<FrameClock::time_point> dueAt;
    // Whether the loop rests until the next step of what moves, and how many such steps in a row drew nothing: then
    // what moves lies out of sight (beneath a window that covers the screen), and its steps wake the loop no more
    // until something is drawn.
    bool motionDue = false;
    int unseenSteps = 0;
    const IRenderer& renderer = engine.Get<IRenderer>();
    while (!lifecycle.IsQuitRequested()) {
        // The GPU opens on a thread of its own, and SDL is not asked anything else meanwhile; the game starts.
        const bool opening = renderer.IsOpening();
        for (SDL_Event event; !opening && SDL_PollEvent(&event);)
            Handle(event, engine);
        if (!lifecycle.HasFocus()) {
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }

        const auto now = FrameClock::now();
        engine.Step(std::min(std::chrono::duration<float>(now - previous).count(), LongestFrame));
        previous = now;
        const bool due =
            lifecycle.DrawRate <= 0 || now - lastDraw >= std::chrono::microseconds(1'000'000 / lifecycle.DrawRate);
        // A frame that is not to be seen still readies its pictures for those that will be, as while the GPU opens.
        const bool hidden = lifecycle.HidesFrames && !renderer.IsOpening();
        if (due && hidden) {
            stage.Anticipate();
            lastDraw = now;
        }
        const bool draws = due && !hidden;
        if (draws) {
            engine.Draw();
            lastDraw = now;
        }
        // A change that was due by now is what the frames before foresaw; any other wakes the loop.
        const bool foreseen = dueAt && now >= *dueAt;
        if (draws && !stage.DrewScreen() && resting && foreseen && motionDue)
            ++unseenSteps;
        if (draws && stage.DrewScreen()) {
            // A caret's blink tells nothing of what moves.
            if (!foreseen || motionDue)
                unseenSteps = 0;
            engine.Get<IRenderer>().Present();
            if (!foreseen && resting)
                awakeUntil = now + WokenFor;
            else if (!foreseen)
                lastChange = now;
            resting = resting && foreseen;
        } else if (opening || hidden) {
            lastChange = now;
        }
        if (!renderer.IsOpening())
            FollowWishes(engine);
        if (MemoryByKind::IsAsked())
            MemoryByKind::Print();

        // What moves in every frame foretells nothing: it keeps the loop awake only while it changes the screen.
        const double soonest = SoonestChange(engine, unseenSteps < UnseenStepsBorne);
        const double besidesMotion = SoonestChange(engine, false);
        motionDue = soonest > 0 && (besidesMotion < 0 || soonest < besidesMotion);
        dueAt.reset();
        if (soonest > 0)
            dueAt = now + std::chrono::duration_cast<FrameClock::duration>(std::chrono::duration<double>(soonest));
        const auto still = now - lastChange;
        // A rest ends at the player's input; what is handed over meanwhile is delivered, and the rest goes on.
        if (still >= StillAfter && now >= awakeUntil) {
            resting = true;
            pacer.WaitUntil(FrameClock::now() + std::chrono::milliseconds(RestFor(soonest, still)), true);
            continue;
        }
        const int rate = opening || !draws               ? SteppedFrameRate
                         : lifecycle.TargetFrameRate > 0 ? lifecycle.TargetFrameRate
                                                         : FastestFrameRate;
        // Between frames the player's input waits for the next; what is handed over is delivered meanwhile.
        pacer.WaitUntil(now + std::chrono::microseconds(1'000'000 / rate));
    }
    pacer.SetWaiting({});
    engine.Close();
}

void GameWindow::Adopt(Engine& engine) {
    engine.Get<Stage>().SkipUnchangedFrames(true);
    engine.Get<AmbientMotion>().FollowSight(engine.Get<Stage>());
    // On the real clock the loops that are there for looks step at most this often: a frame that none of them moved
    // in, and nothing else changed in, is not drawn.
    engine.Get<Animations>().SetLoopSteps(DecorativeStepRate);
}

bool GameWindow::AwaitEvent(std::chrono::steady_clock::time_point until, Engine& engine) {
    // SDL waits in whole milliseconds: the last part of one is slept.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - FrameClock::now()).count();
    if (left <= 0) {
        std::this_thread::sleep_until(until);
        return false;
    }
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(left)) || event.type == _wakeEvent)
        return false;
    Handle(event, engine);
    return true;
}

void GameWindow::Deliver(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event, engine);
}

std::pair<int, int> GameWindow::OnDisplay(Vec2 canvas) const {
    PixelRect window;
    SDL_GetWindowSize(_window, &window.Width, &window.Height);
    const PixelRect letterbox = Stage::Letterbox(window);
    SDL_Point origin{};
    SDL_GetWindowPosition(_window, &origin.x, &origin.y);
    const Vec2 share{canvas.X / CanvasSize.X, canvas.Y / CanvasSize.Y};
    return {origin.x + letterbox.X + static_cast<int>(std::floor(share.X * letterbox.Width)),
            origin.y + letterbox.Y + static_cast<int>(std::floor((1 - share.Y) * letterbox.Height))};
}

std::pair<int, int> GameWindow::Size() const {
    std::pair<int, int> size;
    SDL_GetWindowSizeInPixels(_window, &size.first, &size.second);
    return size;
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_QUIT: engine.Get<Lifecycle>().Quit(); break;
    case SDL_APP_LOWMEMORY: engine.Get<Lifecycle>().LowMemory.Invoke(); break;
    case SDL_KEYDOWN: HandleKey(event.key, engine.Get<Input>()); break;
    case SDL_TEXTINPUT:
        _heard.TypedBytes += std::string_view(event.text.text).size();
        engine.Get<Input>().Type(event.text.text);
        break;
    case SDL_WINDOWEVENT: {
        const int change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED)
            engine.SetFocus(false);
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 change == SDL_WINDOWEVENT_SHOWN)
            engine.SetFocus(true);
        // The window's pixels may be gone, or the wrong size.
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
            change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN)
            engine.Get<Stage>().Invalidate();
        break;
    }
    default: HandlePointer(event, engine.Get<Input>()); break;
    }
}

// SDL reports the first finger on a touch screen as the mouse.
void GameWindow::HandlePointer(const SDL_Event& event, Input& input) {
    if (event.type == SDL_MOUSEMOTION) {
        ++_heard.Moves;
        input.Move(ToCanvas(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        ++_heard.Presses;
        input.Press(ToCanvas(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        ++_heard.Releases;
        input.Release(ToCanvas(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        ++_heard.Wheels;
        input.TurnWheel(ToCanvas(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
    }
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& event, Input& input) {
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        input.Type(pasted ? pasted.get() : "");
        return;
    }
    // A held Escape must not close one window after another.
    const Key key = KeyOf(event.keysym.sym);
    if (key != Key::None && !(event.repeat && key == Key::Escape)) {
        ++_heard.Keys;
        input.PressKey(key);
    }
}

void GameWindow::FollowWishes(Engine& engine) {
    const Lifecycle& lifecycle = engine.Get<Lifecycle>();
    if (_verticalSync != lifecycle.VerticalSync) {
        _verticalSync = lifecycle.VerticalSync;
        if (SDL_Renderer* renderer = SDL_GetRenderer(_window))
            SDL_RenderSetVSync(renderer, _verticalSync);
    }
    if (lifecycle.ScreenMaySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

Vec2 GameWindow::ToCanvas(int x, int y) const {
    PixelRect window;
    SDL_GetWindowSize(_window, &window.Width, &window.Height);
    const PixelRect canvas = Stage::Letterbox(window);
    const Vec2 share{(x + 0.5f - canvas.X) / std::max(canvas.Width, 1),
                     (y + 0.5f - canvas.Y) / std::max(canvas.Height, 1)};
    return Vec2{share.X, 1 - share.Y} * CanvasSize;
}
