// Every frame runs this: the release build optimises it for speed.
#include "engine/animation/Animations.h"

#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/scene/World.h"
#include "engine/system/Resources.h"

#include <algorithm>
#include <cmath>

REGISTER_SERVICE(Animations);

namespace {

template <class Entries>
void AddDefinition(Entries& entries, const Markup& element) {
    // try_emplace keeps the first definition. A second one from the very same place is ignored, so
    // adding a file again does no harm, while one from elsewhere fails.
    const auto [entry, isNew] = entries.try_emplace(element.Require("name"), element);
    if (!isNew && entry->second.Source.Where != element.Where)
        element.Fail(Format("\"{}\" is already defined at {}", entry->first, entry->second.Source.Where));
}

template <class Entries, class Reader>
auto ReadOnce(Entries& entries, std::string_view kind, std::string_view name, const Markup* user, Reader read) {
    const auto found = entries.find(name);
    if (found == entries.end())
        Fail("{}there is no {} \"{}\"", user ? Format("{}: ", user->Where) : "", kind, name);
    // Reading may come back here for other names; the reference stays good, as a map does not move
    // its entries.
    auto& entry = found->second;
    if (entry.Value)
        return entry.Value;
    // Set while the entry is being read, which catches circles: if machine A has base B and B has
    // base A, the second request for A finds the flag set and fails instead of recursing for ever.
    if (std::exchange(entry.IsBeingRead, true))
        entry.Source.Fail("is built from itself");
    try {
        return entry.Value = read(entry.Source);
    } catch (...) {
        // Cleared so that the next request meets the real mistake again, not a false report of a
        // circle.
        entry.IsBeingRead = false;
        throw;
    }
}

} // namespace

void Animations::OnInjected() {
    for (const std::string& path : _resources->List("", ".anim.xml"))
        Add(Markup::Parse(_resources->Load(path), path));
    _world->Animating.Add(this, &Animations::StepMovers);
}

void Animations::Add(const Markup& file) {
    for (const Markup& element : file.Children) {
        if (element.Tag == "Clip")
            AddDefinition(_clips, element);
        else if (element.Tag == "Machine")
            AddDefinition(_machines, element);
        else
            element.Fail("is neither a Clip nor a Machine");
    }
}

ClipPtr Animations::Clip(std::string_view name, const Markup* user) {
    return ReadOnce(_clips, "clip", name, user,
                    [this](const Markup& source) { return AnimationClip::Read(source, *this); });
}

MachinePtr Animations::Machine(std::string_view name, const Markup* user) {
    return ReadOnce(_machines, "machine", name, user, [this](const Markup& source) {
        const MachinePtr base = source.Has("base") ? Machine(source.Require("base"), &source) : nullptr;
        source.RejectUnread();
        return StateMachine::Read(source, base.get(), *this);
    });
}

void Animations::ReadAll() {
    for (const auto& [name, entry] : _clips)
        Clip(name);
    for (const auto& [name, entry] : _machines)
        Machine(name);
}

void Animations::Wake(IMover& mover) {
    if (!std::exchange(mover._isListed, true))
        _movers.push_back({&mover});
    // Woken by another than itself, it takes its next step in the next frame.
    if (&mover != _stepped)
        _isWoken = true;
}

int64_t Animations::LoopBeat(double own) const {
    const double steps = LoopSteps(own);
    // At 20 steps a second and a clock of 1.27 s this is floor(25.4), beat 25.
    return steps > 0 ? static_cast<int64_t>(std::floor(Time::Now() * steps)) : 0;
}

double Animations::NextBeatIn(double own) const {
    const double steps = LoopSteps(own);
    if (steps <= 0)
        return 0;
    if (Time::Scale() <= 0)
        return -1;
    // Continuing with 20 steps at 1.27 s: beat 26 falls on 1.3 s, 0.03 s of game time away, which
    // is 0.06 real seconds at a scale of 0.5.
    const double next = static_cast<double>(LoopBeat(own) + 1) / steps;
    return std::max(next - Time::Now(), 0.0) / Time::Scale();
}

bool Animations::Rests(Listed& listed) {
    if (const uint64_t changes = World::RestingChanges(); listed.RestSeen != changes) {
        listed.Rests = listed.Mover->Rests();
        listed.RestSeen = changes;
    }
    return listed.Rests;
}

void Animations::StepMovers() {
    // Whoever stays, or is woken meanwhile, joins the list anew, in the order in which they do.
    _isWoken = false;
    // Whoever is listed during the walk goes into the other vector, so the one being walked does
    // not grow, and a newcomer waits for the next frame.
    std::swap(_movers, _stepping);
    for (Listed& listed : _stepping) {
        if (!listed.Mover)
            continue;
        // One that rests keeps its place, listed still.
        if (Rests(listed)) {
            _movers.push_back(std::move(listed));
            continue;
        }
        // Cleared before the step, so that a mover can wake itself in it. The exchange below then
        // keeps it from being listed twice if it also asks for another step. A step that throws
        // skips the push and leaves the mover unlisted, unless it had woken itself.
        listed.Mover->_isListed = false;
        _stepped = listed.Mover.Get();
        Faults::Guard([&] {
            if (listed.Mover->Step(Time::Delta()) && !std::exchange(listed.Mover->_isListed, true))
                _movers.push_back(std::move(listed));
        });
        _stepped = nullptr;
    }
    _stepping.clear();
    // A mover woken by another during the walk needs the very next frame; otherwise the search
    // starts from -1, nothing to wait for.
    _nextChangeIn = _isWoken ? 0 : -1;
    _isWoken = false;
    for (Listed& listed : _movers) {
        // One that rests changes nothing until it is woken, and what wakes it brings a frame of its own.
        if (!listed.Mover || Rests(listed))
            continue;
        const double seconds = listed.Mover->NextChangeIn();
        // The smallest answer that is not negative wins: -1, 0.05 and 0.02 give 0.02. Nothing
        // beats 0, so the search ends there.
        if (seconds >= 0 && (_nextChangeIn < 0 || seconds < _nextChangeIn))
            _nextChangeIn = seconds;
        if (_nextChangeIn == 0)
            break;
    }
}

double Animations::NextChangeIn() const {
    // A wake since the last step makes the stored answer stale, so the next frame is asked for.
    return _isWoken ? 0 : _nextChangeIn;
}
