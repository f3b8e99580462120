/*
 * Builds clips from markup. Read first takes over a base clip if one is named, then adds the child
 * elements, and last applies the clip's own length, loop and steps. Written keys become one track
 * per animated number, and MergeTrack joins tracks that share a path and property, so a clip holds
 * at most one track for such a pair. Clips used inside others are copied in with their times
 * shifted and scaled, which leaves nothing to look up during playback.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Animations.h"
#include "engine/animation/KeyText.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"

#include <algorithm>

namespace {

using ClipTrack = AnimationClip::Track;

// The order within an entry matters: AddWrittenKey pairs tracks with values by index and picks its
// way of reading from the first property.
std::vector<AnimatedProperty> PropertiesNamed(std::string_view name) {
    using enum AnimatedProperty;
    static const std::pair<std::string_view, std::vector<AnimatedProperty>> Table[] = {
        {"position", {OffsetX, OffsetY}},
        {"x", {OffsetX}},
        {"y", {OffsetY}},
        {"scale", {ScaleX, ScaleY}},
        {"scaleX", {ScaleX}},
        {"scaleY", {ScaleY}},
        {"rotation", {RotationZ}},
        {"rotationX", {RotationX}},
        {"rotationY", {RotationY}},
        {"size", {Width, Height}},
        {"width", {Width}},
        {"height", {Height}},
        {"alpha", {Alpha}},
        {"color", {Red, Green, Blue, ColorAlpha}},
        {"fill", {Fill}},
        {"active", {Active}},
        {"sprite", {Sprite}}};
    for (const auto& [known, properties] : Table)
        if (known == name)
            return properties;
    Fail("\"{}\" is not a property that clips can move", name);
}

template <class T>
T KeyWordAs(std::string_view word) {
    T value{};
    if (!Markup::Convert(word, value))
        Fail("\"{}\" is not a valid value", word);
    return value;
}

/// Adds one key to the tracks that a property stands for.
void AddWrittenKey(std::vector<ClipTrack>& tracks, const KeyText& key) {
    // Pairs such as position take up to two words, the others one. A surplus word is reported as
    // an easing, as that is what may follow the values.
    ClipTrack& first = tracks.front();
    if (key.Words.size() > (tracks.size() == 2 ? 2u : 1u))
        Fail("\"{}\" is not an easing", key.Words.back());

    if (first.Property == AnimatedProperty::Sprite) {
        // The key's value is the index its name is about to get, so it must be taken before the
        // name is appended: the third sprite gets 2. Step keeps the curve from passing through
        // other indexes on the way.
        first.Curve.AddKey({key.Time, static_cast<float>(first.SpriteNames.size()), Ease::Step});
        first.SpriteNames.emplace_back(key.Words[0]);
    } else if (first.Property == AnimatedProperty::Active) {
        first.Curve.AddKey({key.Time, KeyWordAs<bool>(key.Words[0]) ? 1.f : 0.f, Ease::Step});
    } else if (first.Property == AnimatedProperty::Red) {
        // Red comes first only in the entry for "color", so there are four tracks here, in the
        // order of the channels below.
        const auto color = KeyWordAs<Color>(key.Words[0]);
        const float channels[] = {color.R, color.G, color.B, color.A};
        for (size_t i = 0; i < tracks.size(); ++i)
            tracks[i].Curve.AddKey({key.Time, channels[i], key.Arrival});
    } else {
        // With a single word, front and back are the same, so a scale of "1.5" sets both axes,
        // while "1 2" sets X to 1 and Y to 2.
        for (size_t i = 0; i < tracks.size(); ++i)
            tracks[i].Curve.AddKey(
                {key.Time, KeyText::Number(i == 0 ? key.Words.front() : key.Words.back()), key.Arrival});
    }
}

std::vector<ClipTrack> ReadTracks(const Markup& markup) {
    const std::string& property = markup.Require("property");
    const std::string& keys = markup.Require("keys");
    std::vector<ClipTrack> tracks;
    try {
        for (const AnimatedProperty part : PropertiesNamed(property))
            tracks.push_back({.Path = markup.Get("path"), .Property = part, .Where = markup.Where});
        for (const KeyText& key : KeyText::ParseList(keys))
            AddWrittenKey(tracks, key);
    } catch (const std::runtime_error& error) {
        // Errors from parsing keys do not know their place in the markup; failing again through
        // the element adds it.
        markup.Fail(error.what());
    }
    return tracks;
}

/// Tracks of one property become one, which holds still between them.
void MergeTrack(AnimationClip& clip, const ClipTrack& track, float start = 0, float speed = 1) {
    auto same = std::ranges::find_if(clip.Tracks, [&](const ClipTrack& other) {
        return other.Path == track.Path && other.Property == track.Property;
    });
    if (same == clip.Tracks.end())
        same = clip.Tracks.insert(same, {.Path = track.Path, .Property = track.Property, .Where = track.Where});

    // The first key added steps, so the value holds until the new stretch begins instead of
    // sliding towards it. Later keys keep their easing. With start 2 and speed 2, a key at 1 lands
    // at 2.5.
    bool isFirst = true;
    for (const Keyframe& key : track.Curve.Keys())
        same->Curve.AddKey({start + key.Time / speed, key.Value + static_cast<float>(same->SpriteNames.size()),
                            std::exchange(isFirst, false) ? Ease::Step : key.Arrival});
    // Must follow the loop, which shifts sprite indexes by the names already present: with two
    // names there, index 1 becomes 3. For other properties the list is empty and the shift is 0.
    same->SpriteNames.insert(same->SpriteNames.end(), track.SpriteNames.begin(), track.SpriteNames.end());
    clip.Length = std::max(clip.Length, same->Curve.EndTime());
}

void UseClip(AnimationClip& clip, const AnimationClip& used, const Markup& markup) {
    const std::string path = markup.Get("path");
    const float start = markup.Get("at", 0.f);
    const float speed = markup.Get("speed", 1.f);
    // Times are divided by the speed below, so zero cannot be allowed, and a negative speed would
    // reverse the order of keys.
    if (speed <= 0)
        markup.Fail("needs a speed above 0");
    // Copies the track, because the used clip is shared and must not change.
    for (ClipTrack track : used.Tracks) {
        // The slash goes in only between two non-empty parts: "Panel" and "Icon" give
        // "Panel/Icon", while an empty side leaves the other as it is.
        track.Path = path.empty() || track.Path.empty() ? path + track.Path : path + "/" + track.Path;
        track.Where = markup.Where;
        MergeTrack(clip, track, start, speed);
    }
    for (const AnimationClip::Cue& cue : used.Cues)
        clip.Cues.push_back({start + cue.Time / speed, cue.Name, cue.IsSound, cue.Where});
    // A clip may be longer than its last key, so its full length counts: length 3 at speed 2,
    // starting at 1, ends at 2.5.
    clip.Length = std::max(clip.Length, start + used.Length / speed);
}

void ReadClipElement(AnimationClip& clip, const Markup& element, Animations& library) {
    if (element.Tag == "Track") {
        for (const ClipTrack& track : ReadTracks(element))
            MergeTrack(clip, track);
    } else if (element.Tag == "Use") {
        UseClip(clip, *library.Clip(element.Require("clip"), &element), element);
    } else if (element.Tag == "Event" || element.Tag == "Sound") {
        clip.Cues.push_back({element.Get("at", 0.f), element.Require("name"), element.Tag == "Sound", element.Where});
        clip.Length = std::max(clip.Length, clip.Cues.back().Time);
    } else {
        element.Fail("does not belong in a clip");
    }
    // Has to come last, once the branches have read the attributes they know.
    element.RejectUnread();
}

} // namespace

ClipPtr AnimationClip::Read(const Markup& markup, Animations& library) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = markup.Require("name");
    if (const std::string* name = markup.Find("clip")) {
        const ClipPtr base = library.Clip(*name, &markup);
        UseClip(*clip, *base, markup);
        // UseClip leaves loop and steps alone, so a nested Use does not bring them along. A base
        // clip does, as defaults that the attributes below can override.
        clip->Loop = base->Loop;
        clip->Steps = base->Steps;
    }
    // A Go inside a State is no part of the clip and is passed over; in any other parent it is
    // rejected as a foreign element.
    for (const Markup& element : markup.Children)
        if (element.Tag != "Go" || markup.Tag != "State")
            ReadClipElement(*clip, element, library);
    // Stable, so cues at the same time keep the order in which they were added.
    std::ranges::stable_sort(clip->Cues, {}, &Cue::Time);

    // Read after the contents, so a written length replaces the computed one, even with a shorter
    // one.
    markup.Read("length", clip->Length);
    markup.Read("loop", clip->Loop);
    markup.Read("steps", clip->Steps);
    if (clip->Loop && clip->Length <= 0)
        markup.Fail("loops, but has no length");
    markup.RejectUnread();
    // A clip is kept for as long as its template is, and its lists grew a key at a time.
    clip->Tracks.shrink_to_fit();
    for (Track& track : clip->Tracks) {
        track.Curve.ShrinkToFit();
        track.SpriteNames.shrink_to_fit();
    }
    clip->Cues.shrink_to_fit();
    return clip;
}
