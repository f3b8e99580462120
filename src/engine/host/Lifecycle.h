#pragma once

#include "engine/base/Event.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

/// What the device tells the game about its life, and what the game may ask of it.
class Lifecycle {
public:
    /// False when the window is minimised or about to close, true when it is back. Something that covers the whole
    /// game as another program would, such as the desktop's ad card, raises it too, and frames still run meanwhile.
    /// Merely losing the keyboard to another window is no pause.
    Event<bool> FocusChanged;
    Event<> LowMemory;
    /// The last event of a run. The focus is lost before it.
    Event<> Quitting;

    /// Frames per second; 0 sets no limit.
    int TargetFrameRate = 0;
    /// Frames drawn per second at most, while the frames between them only step; 0 draws every frame. A loading
    /// screen that waits for work which moves on a step at a time need not wait for the display at each step.
    int DrawRate = 0;
    /// While set, the frames only step and the window keeps what it shows: nothing is drawn, but for what readies the
    /// pictures of the frames to come while the GPU opens. A loading screen that is gone in a moment need not be
    /// shown at all, and its first drawing, which uploads its pictures, would only hold up the screen after it.
    bool HidesFrames = false;
    /// Off until the game asks, so that the frames of its loading screen do not wait for the display.
    bool VerticalSync = false;
    bool ScreenMaySleep = true;
    /// In how many seconds from this frame the screen will change by itself, as when the game clock passes its next
    /// whole second and the countdowns turn; negative when nothing is due. A window that rests wakes then, so that
    /// the change is shown in time.
    double NextChangeIn = -1;
    /// Tells that the screen changes by itself in `seconds` from this frame, as a blinking caret does; the soonest of
    /// a frame counts, beside `NextChangeIn`.
    void ChangeDueIn(double seconds) { _dueIn = _dueIn < 0 ? seconds : std::min(_dueIn, seconds); }
    /// The soonest of `NextChangeIn` and what this frame told; negative when nothing is due.
    double SoonestChange() const {
        return NextChangeIn < 0 ? _dueIn : _dueIn < 0 ? NextChangeIn : std::min(NextChangeIn, _dueIn);
    }

    /// No frames run while the game lacks the focus.
    bool HasFocus() const { return _focused; }
    /// Ends the run after this frame.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Ends the run after this frame as one that failed, for the reason given, which the player is told.
    void Fail(std::string reason) {
        _failure = std::move(reason);
        Quit();
    }
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    friend class Engine;

    bool _focused = true;
    /// What this frame told `ChangeDueIn`.
    double _dueIn = -1;
    bool _quitRequested = false;
    std::optional<std::string> _failure;
};
