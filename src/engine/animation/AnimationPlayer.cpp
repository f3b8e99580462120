/*
 * Plays clips by name, one after another. Play and Stop empty the queue, PlayQueued fills it, and
 * Step takes the next clip from it once the current one has run out; Begin and Advance of
 * ClipPlayback do the actual playing. Both lists hold the clips themselves, so a queued clip still
 * plays after AddClip has replaced its name.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(AnimationPlayer);

void AnimationPlayer::Configure(const Markup& markup) {
    ClipPlayback::Configure(markup);
    if (markup.Tag == "Add") {
        for (const Markup& child : markup.Children) {
            if (child.Tag != "Clip")
                child.Fail("does not belong in an AnimationPlayer");
            _clips.push_back(AnimationClip::Read(child, *_animations));
        }
    }
    for (const std::string& name : markup.Get<std::vector<std::string>>("clips"))
        _clips.push_back(_animations->Clip(name, &markup));
    _playOnEnable = markup.Find("play");
    if (_playOnEnable && !HasClip(*_playOnEnable))
        _clips.push_back(_animations->Clip(*_playOnEnable, &markup));
}

void AnimationPlayer::OnCreated() {
    for (const ClipPtr& clip : _clips)
        Check(*clip);
}

void AnimationPlayer::OnEnable() {
    if (_playOnEnable && !_playOnEnable->empty() && !IsPlaying())
        Play(*_playOnEnable);
    else if (IsPlaying())
        Wake();
}

void AnimationPlayer::OnDisable() {
    if (!Object().IsActiveInHierarchy())
        Stop();
}

void AnimationPlayer::AddClip(ClipPtr clip) {
    Check(*clip);
    // Find gives null for a new name, and erasing that removes nothing.
    std::erase(_clips, Find(clip->Name));
    _clips.push_back(std::move(clip));
}

ClipPtr AnimationPlayer::Find(std::string_view name) const {
    for (const ClipPtr& clip : _clips)
        if (clip->Name == name)
            return clip;
    return nullptr;
}

ClipPtr AnimationPlayer::Require(std::string_view name) const {
    ClipPtr clip = Find(name);
    if (!clip)
        Fail("{}: the AnimationPlayer has no clip \"{}\"",
             Object().Source() ? Object().Source()->Where : Object().Path(), name);
    return clip;
}

void AnimationPlayer::Play(std::string_view name) {
    // Looked up before the queue is cleared: an unknown name throws and leaves the current clip
    // and the queue as they were.
    ClipPtr clip = Require(name);
    _queue.clear();
    Begin(std::move(clip));
}

void AnimationPlayer::PlayQueued(std::string_view name) {
    if (IsPlaying() || !_queue.empty())
        _queue.push_back(Require(name));
    else
        Play(name);
}

void AnimationPlayer::Stop() {
    _queue.clear();
    Begin(nullptr);
}

bool AnimationPlayer::Step(float seconds) {
    if (!IsActiveAndEnabled() || !IsPlaying())
        return false;
    // Advance answers false when another clip was begun or the player stopped during the call; the
    // old clip then counts as replaced, and its end is not reported.
    if (!Advance(seconds) || IsPlaying())
        return IsPlaying();

    // Held because Begin lets go of the clip whose name is reported below. The next clip begins
    // first, so a listener finds it playing already, and a Play of its own has the last word.
    const ClipPtr finished = CurrentClip();
    if (!_queue.empty()) {
        ClipPtr next = _queue.front();
        _queue.erase(_queue.begin());
        Begin(std::move(next));
    }
    Finished.Invoke(finished->Name);
    return IsPlaying();
}

ClipPtr AnimationPlayer::FindEndingWith(std::string_view ending) const {
    for (const ClipPtr& clip : _clips)
        if (clip->Name.ends_with(ending))
            return clip;
    return nullptr;
}
