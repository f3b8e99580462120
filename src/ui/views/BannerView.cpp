/*
 * Drives a banner's slide from a flag that is passed in at each render. `Follow` acts on changes
 * of the flag alone, so rendering again neither replays the slide nor restarts its time.
 */
#include "ui/views/BannerView.h"

#include "core/threading/AsyncProcessor.h"
#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"
#include "engine/system/TimeSpan.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

void BannerSlide::ReadHideAfter(const Markup& markup, float& seconds) {
    markup.Read("hide-after", seconds);
}

void BannerSlide::SetUp(ButtonDelegate& button) {
    button.Clicked.Add(this, [this] { Send(_events.Clicked); });
}

void BannerSlide::Follow(Animator& animator, AsyncProcessor& async, bool show, float seconds) {
    if (show == _shown)
        return;
    // Sliding out early must drop the pending call, or it would cut short a later showing.
    async.CancelCallback(this, &BannerSlide::TimeUp);
    animator.SetBool("Show", show);
    animator.SetTrigger("ReadyTrigger");
    _shown = show;
    if (show)
        async.Delay(TimeSpan::FromSeconds(seconds), this, &BannerSlide::TimeUp);
}

void BannerSlide::Stop(AsyncProcessor& async) {
    _shown = false;
    async.CancelCallback(this, &BannerSlide::TimeUp);
}

void BannerSlide::Send(const char* subtype) {
    // Without a window there is nobody to tell, and the event is dropped.
    if (_view.FindWindow())
        UIViewExtensions::Send(_view, subtype, _state.StateForEvents(), "");
}
