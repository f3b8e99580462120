/*
 * Plays one clip at a time onto properties of scene objects. Begin turns the clip's tracks into
 * channels, one per object and property, which remember the value to go back to, the one to blend
 * from and the one last written. Advance moves the time on, Pose writes the curves' values through
 * the channels, and ReportCues raises the events and sounds that were passed. Writes and events
 * can run code that begins another clip, so Begin raises _run, and loops stop when it has changed.
 * NextChangeIn works out how long the picture will stay as it is.
 */
#include "engine/animation/ClipPlayback.h"

#include "engine/assets/Sprites.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AmbientMotion.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

void ClipPlayback::Configure(const Markup& markup) {
    if (std::string path; markup.Read("path", path) && !path.empty())
        _path = &SceneObject::SharedName(std::move(path));
    _speed = std::max(0.f, markup.Get("speed", 1.f));
}

void ClipPlayback::SetSpeed(float speed) {
    // The time slept so far has to be counted at the old speed, so this comes before the change.
    CatchUp();
    _speed = std::max(0.f, speed);
    Wake();
}

SceneObject* ClipPlayback::FindTarget(const AnimationClip::Track& track) const {
    SceneObject* root = _path ? Object().FindDeep(*_path) : &Object();
    // An empty track path means the root itself, which is the object or the part that _path names
    // below it.
    return !root || track.Path.empty() ? root : root->FindDeep(track.Path);
}

void ClipPlayback::Check(const AnimationClip& clip) const {
    for (const AnimationClip::Cue& cue : clip.Cues) {
        // A sound counts as known unless a listener says otherwise, so without listeners every
        // name passes.
        bool exists = true;
        if (cue.IsSound)
            _animations->SoundChecked.Invoke(cue.Name, exists);
        if (!exists)
            Fail("{}: there is no sound \"{}\"", cue.Where, cue.Name);
    }
    for (const AnimationClip::Track& track : clip.Tracks) {
        const auto complain = [&](std::string_view problem) {
            Fail("{}: \"{}\" {} (on {})", track.Where, clip.Name, problem,
                 Object().Source() ? Object().Source()->Where : Object().Path());
        };
        const SceneObject* target = FindTarget(track);
        if (!target)
            complain(Format("finds no part \"{}{}{}\"", _path ? *_path : "", !_path || track.Path.empty() ? "" : "/",
                            track.Path));
        else if (!CanAnimate(*target, track.Property))
            complain(Format("needs a picture on \"{}\"", target->Name()));
        for (const std::string& name : track.SpriteNames)
            if (!_sprites->Find(name))
                complain(Format("finds no sprite \"{}\"", name));
    }
}

void ClipPlayback::Begin(ClipPtr clip, float time, float blend) {
    ++_run;
    // Channels point at tracks inside the old clip, so they must be cleared before that is let go.
    ReleaseChannels();
    _clip = std::move(clip);
    _time = time;
    _blend = blend;
    _cuesPassed = 0;
    _isMoving = _clip != nullptr;
    if (_clip) {
        for (const AnimationClip::Track& track : _clip->Tracks)
            if (SceneObject* target = FindTarget(track))
                Drive(*target, track);
        const float laps = _clip->Loop ? std::floor(time / _clip->Length) : 0;
        _cuesPassed = static_cast<size_t>(laps) * _clip->Cues.size();
        // Cues before the starting time count as passed and are not reported; one exactly at it
        // still is. A loop of 2 s with cues at 0.5 and 1.5, begun at 5, has 2 laps and so 4 cues
        // behind it, plus the one at 4.5: 5 passed, and the next is due at 5.5.
        for (const AnimationClip::Cue& cue : _clip->Cues)
            _cuesPassed += cue.Time + laps * _clip->Length < time;
        Wake();
    }
    Pose();
}

void ClipPlayback::ReleaseChannels() {
    // What others have changed since is theirs now, and is not put back.
    std::erase_if(_channels, [](const Channel& channel) {
        // A property that no longer has the value last written was changed by somebody else.
        // Sprites are dropped as well, as they have no number to go back to.
        return !channel.Target || channel.Property == AnimatedProperty::Sprite ||
               std::abs(ReadProperty(*channel.Target, channel.Property) - channel.Written) > 0.001f;
    });
    for (Channel& channel : _channels) {
        channel.Track = nullptr;
        // The next blend starts from what is shown, while Rest stays as it is: if one clip moved a
        // value from 0 to 5 and another takes over, it blends from 5 but still goes back to 0 in
        // the end.
        channel.From = channel.Written;
    }
}

void ClipPlayback::Drive(SceneObject& target, const AnimationClip::Track& track) {
    // A channel left over from the last clip is taken over with its Rest; a new one would take the
    // animated value for the resting one.
    for (Channel& channel : _channels) {
        if (channel.Target == &target && channel.Property == track.Property) {
            channel.Track = &track;
            return;
        }
    }
    // No sprite has the index -1, so the first write always sets the picture.
    const float now = track.Property == AnimatedProperty::Sprite ? -1 : ReadProperty(target, track.Property);
    _channels.push_back({&target, track.Property, &track, now, now, now});
}

bool ClipPlayback::Advance(float seconds) {
    if (IsHeldStill())
        return true;
    Skip(seconds);
    if (!_isMoving)
        return true;
    const int run = _run;
    // A blend may outlast its clip: with a clip of 0.1 s and a blend of 0.3 s it moves on until
    // 0.3. Set before Pose, as a clip begun in there sets its own.
    _isMoving = _clip->Loop || _time < _clip->Length || _time < _blend;
    Pose();
    if (run == _run)
        ReportCues();
    // False tells the caller that another clip has taken over, or none, and that the end of the
    // old one is not to be handled.
    return run == _run;
}

double ClipPlayback::NextChangeIn() const {
    // A clip that plays once, or a blend, can change in every frame.
    if (!_clip || !_clip->Loop || _time < _blend)
        return 0;
    if (_speed <= 0 || IsHeldStill())
        return -1;
    const double own = _clip->Steps;
    const double beat = _animations->NextBeatIn(own);
    const double scale = Time::Scale();
    if (beat <= 0 || scale <= 0)
        return beat;
    // Out of sight it wakes nobody but for its events.
    const bool unseen = std::ranges::all_of(_channels, [this](const Channel& channel) {
        return !channel.Target || _ambient->IsOutOfSight(*channel.Target);
    });
    if (unseen && _clip->Cues.empty())
        return -1;
    // The first of the coming beats, within a second, at which the pose differs from the one shown: a twinkle that
    // rests between its flashes wakes nobody meanwhile.
    const double steps = _animations->LoopSteps(own);
    const auto changesAt = [&](double seconds) {
        const auto time = static_cast<float>(std::fmod(_time + seconds * _speed * scale, _clip->Length));
        return std::ranges::any_of(_channels, [&](const Channel& channel) {
            if (!channel.Track || !channel.Target)
                return false;
            float value = channel.Track->Curve.Evaluate(time);
            // Compared as Write would store it: unclamped, a curve at 1.2 would differ for ever
            // from the 1 that was written.
            if (channel.Property == AnimatedProperty::Alpha || channel.Property == AnimatedProperty::Fill)
                value = Clamp01(value);
            return value != channel.Written;
        });
    };
    double change = beat;
    // With 20 steps a second and the next beat in 0.02 s, it tries 0.02, 0.07, 0.12 and so on. If
    // none of them differs, it settles for the last, 0.97.
    for (int ahead = 1; !unseen && ahead < static_cast<int>(steps) && !changesAt(change); ++ahead)
        change = beat + ahead / steps;
    if (_clip->Cues.empty())
        return change;
    // An event is reported when the loop passes it, which may be between the beats.
    const size_t lap = _cuesPassed / _clip->Cues.size();
    // With 2 cues and 5 passed, lap is 2 and the second cue is next: at 1.5 in a loop of 2 s it
    // falls on 5.5. From a time of 5, at speed 2 and scale 1, that is 0.25 s away.
    const double cue = _clip->Cues[_cuesPassed % _clip->Cues.size()].Time + static_cast<double>(lap) * _clip->Length;
    const double atCue = std::max(cue - _time, 0.0) / (_speed * scale);
    return unseen ? atCue : std::min(change, atCue);
}

bool ClipPlayback::IsHeldStill() const {
    // A clip without channels has nothing to be held by, yet all_of would say yes to the empty
    // list and its cues would never come.
    if (!_clip || !_clip->Loop || _time < _blend || _channels.empty())
        return false;
    return std::ranges::all_of(
        _channels, [this](const Channel& channel) { return channel.Target && _ambient->IsHeld(*channel.Target); });
}

void ClipPlayback::Pose() {
    const bool isBlending = _time < _blend;
    // The blend is measured on the clip's own time, so a clip begun at 0.5 with a blend of 0.3 is
    // not blended at all.
    const float weight = isBlending ? ApplyEase(Ease::Smooth, static_cast<float>(_time) / _blend) : 1;
    // A loop is there for looks: it may take its steps less often than the frames come, which then draw nothing of it.
    // It takes them on the loops' beat, with the time it has reached then, and from the pose that it begins with.
    const double own = _clip ? _clip->Steps : 0;
    if (_animations->LoopSteps() <= 0) {
        _beatTime = _time;
    } else if (const int64_t beat = _animations->LoopBeat(own); beat != _beat || _run != _beatRun) {
        _beat = beat;
        _beatRun = _run;
        _beatTime = _time;
    }
    // A loop of 2 s at 5 shows its pose at 1; a clip that plays once stays at its end.
    const auto time = static_cast<float>(!_clip        ? 0
                                         : _clip->Loop ? std::fmod(_beatTime, _clip->Length)
                                                       : std::min<double>(_time, _clip->Length));

    // Activating a part runs its hooks, which may well begin another clip.
    const int run = _run;
    for (size_t i = 0; i < _channels.size() && run == _run; ++i) {
        Channel& channel = _channels[i];
        // A channel without a track belonged to an earlier clip and is led back to its resting
        // value.
        const float value = channel.Track ? channel.Track->Curve.Evaluate(time) : channel.Rest;
        // An active flag and a sprite's index have no values in between, so they switch at once
        // even during a blend.
        const bool jumps = channel.Property == AnimatedProperty::Active || channel.Property == AnimatedProperty::Sprite;
        if (channel.Target)
            Write(channel, isBlending && !jumps ? LerpUnclamped(channel.From, value, weight) : value);
    }
    if (run == _run && Graphic::AnimationListeners() > 0)
        TellGraphics();
    // Channels without a track have reached their resting value once the blend is over, and are
    // needed no more.
    if (!isBlending && run == _run)
        std::erase_if(_channels, [](const Channel& channel) { return !channel.Track; });
}

void ClipPlayback::TellGraphics() {
    // Each object once, however many of its properties the clip wrote.
    std::vector<SceneObject*> told;
    for (const Channel& channel : _channels) {
        SceneObject* target = channel.Target.Get();
        if (!target || std::ranges::find(told, target) != told.end())
            continue;
        told.push_back(target);
        // Kept as references: a graphic's notice may remove components of its object.
        std::vector<Ref<Graphic>> graphics;
        for (const auto& component : target->Components())
            if (Drawable* drawable = component->AsDrawable())
                if (Graphic* graphic = drawable->AsGraphic())
                    graphics.emplace_back(graphic);
        for (const Ref<Graphic>& graphic : graphics)
            if (Graphic* alive = graphic.Get())
                alive->OnDidApplyAnimationProperties();
    }
}

void ClipPlayback::Write(Channel& channel, float value) {
    if (channel.Property == AnimatedProperty::Alpha || channel.Property == AnimatedProperty::Fill)
        value = Clamp01(value);
    // Written is also what ReleaseChannels compares with, so it must hold the clamped value.
    // Numbers are written every time, a sprite only when its index changes.
    const bool changes = std::exchange(channel.Written, value) != value;
    if (channel.Property != AnimatedProperty::Sprite)
        WriteProperty(*channel.Target, channel.Property, value);
    else if (changes)
        channel.Target->RequireComponent<Image>().SetSpriteNamed(
            channel.Track->SpriteNames.at(static_cast<size_t>(value)));
}

void ClipPlayback::ReportCues() {
    // Held because a listener may begin another clip while cue still refers into this one.
    const ClipPtr clip = _clip;
    const int run = _run;
    while (!clip->Cues.empty() && run == _run) {
        const size_t lap = _cuesPassed / clip->Cues.size();
        const AnimationClip::Cue& cue = clip->Cues[_cuesPassed % clip->Cues.size()];
        // The first cue not yet due ends the search, so cues must stand in order of time. A clip
        // that plays once stops at lap 1, when all are reported; a long frame of a loop may report
        // several laps.
        if ((lap > 0 && !clip->Loop) || cue.Time + static_cast<double>(lap) * clip->Length > _time)
            return;
        // Counted before the event, so that nothing run by a listener can report the same cue
        // again.
        ++_cuesPassed;
        (cue.IsSound ? _animations->SoundRequested : EventReached).Invoke(cue.Name);
    }
}

bool ClipPlayback::Rests() const {
    // While this holds, the mover stays listed but gets no steps, so the clip's time stands still
    // as well.
    return Object().IsResting();
}
