#pragma once

#include "engine/animation/ClipPlayback.h"

/// Plays clips by name. In a template, `clips` lists clips of the library, `play` names the one to play whenever it is
/// enabled, and `<Clip>`s inside its `<Add>` are its own. Deactivating the object stops it and puts the pose back.
class AnimationPlayer : public ClipPlayback {
public:
    /// Replaces a clip of the same name.
    void AddClip(ClipPtr clip);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    /// The first clip whose name ends so, or null.
    ClipPtr FindEndingWith(std::string_view ending) const;
    /// This and the next two throw if the player has no such clip.
    float ClipLength(std::string_view name) const { return Require(name)->Length; }

    /// Starts the clip from its beginning, and drops the queue.
    void Play(std::string_view name);
    /// Plays the clip once the current and the queued ones are over.
    void PlayQueued(std::string_view name);
    /// Puts back whatever the clip has moved.
    void Stop();

    bool IsPlaying() const { return IsMoving(); }
    bool IsPlaying(std::string_view name) const { return IsMoving() && CurrentClip()->Name == name; }

    /// The clip of that name has played to its end.
    Event<const std::string&> Finished;

protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Step(float seconds) override;

private:
    ClipPtr Find(std::string_view name) const;
    ClipPtr Require(std::string_view name) const;

    std::vector<ClipPtr> _clips;
    std::vector<ClipPtr> _queue;
    /// The template's own text, which is kept for good; null if it names none.
    const std::string* _playOnEnable = nullptr;
};
