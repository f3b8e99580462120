#pragma once

#include "engine/di/Inject.h"
#include "ui/views/UIView.h"

#include <string_view>

class Animator;
class AsyncProcessor;
class ButtonDelegate;

/// What a banner tells its window.
struct BannerEvents {
    /// Its button was pressed.
    const char* Clicked;
    /// Its time on screen is up: the window clears `ShowNotification` to slide it out.
    const char* Hide;
    /// The slide out has played to its end.
    const char* HidingDone;
};

/// The part of `BannerView` that does not depend on its record: the slide, the time on screen and the events.
class BannerSlide : public Owner {
public:
    BannerSlide(UIViewBase& view, const IHaveState& state, BannerEvents events)
        : _view(view), _state(state), _events(events) {}

    static void ReadHideAfter(const Markup& markup, float& seconds);

    void SetUp(ButtonDelegate& button);
    /// Slides in or out when `show` has changed since the last time; sliding in, it asks to be hidden once `seconds`
    /// have passed. Each slide drops the time of the one before.
    void Follow(Animator& animator, AsyncProcessor& async, bool show, float seconds);
    /// Forgets the last slide, so that the next showing plays again, and drops the time.
    void Stop(AsyncProcessor& async);
    void HidingDone() { Send(_events.HidingDone); }

private:
    void TimeUp() { Send(_events.Hide); }
    void Send(const char* subtype);

    UIViewBase& _view;
    const IHaveState& _state;
    BannerEvents _events;
    bool _shown = false;
};

/// A banner that slides in over any screen while its record's `ShowNotification` is set, asks its window to hide it
/// after `hide-after` seconds, and says when the slide out has played. Its window decides what it shows and when it
/// goes. Its animator slides in on "ReadyTrigger" with "Show", and out on "ReadyTrigger" with "Show" cleared.
template <class T>
class BannerView : public UIView<T> {
public:
    /// Seconds on screen.
    float HideAfter;

protected:
    BannerView(BannerEvents events, float hideAfter) : HideAfter(hideAfter), _slide(*this, *this, events) {}

    /// Starts or stops listening for the end of the slide out, which each banner learns its own way from its
    /// animator; it then calls `HidingDone`.
    virtual void FollowHiding(bool follow) = 0;
    /// Shows the record; the slide has been seen to.
    virtual void RenderContent() = 0;
    /// Seconds on screen for the showing that starts now.
    virtual float ShownFor() const { return HideAfter; }

    void HidingDone() { _slide.HidingDone(); }

    void Configure(const Markup& markup) override {
        UIView<T>::Configure(markup);
        BannerSlide::ReadHideAfter(markup, HideAfter);
    }
    void DoSetUp(IUIWindow& window) override { _slide.SetUp(*_button); }
    void OnEnable() override {
        UIView<T>::OnEnable();
        FollowHiding(true);
    }
    void OnDisable() override {
        FollowHiding(false);
        _slide.Stop(*_async);
    }
    void Render() final {
        _slide.Follow(*_animator, *_async, this->State.ShowNotification, ShownFor());
        RenderContent();
    }

    Child<Animator> _animator;

private:
    Child<ButtonDelegate> _button;
    Inject<AsyncProcessor> _async;
    BannerSlide _slide;
};
