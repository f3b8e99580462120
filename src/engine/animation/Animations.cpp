#include "engine/animation/Animations.h"

#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/scene/World.h"
#include "engine/system/Resources.h"

REGISTER_SERVICE(Animations);

namespace {

template <class Entries>
void AddDefinition(Entries& entries, const Markup& element) {
    const auto [entry, isNew] = entries.try_emplace(element.Require("name"), element);
    if (!isNew && entry->second.Source.Where != element.Where)
        element.Fail(Format("\"{}\" is already defined at {}", entry->first, entry->second.Source.Where));
}

template <class Entries, class Reader>
auto ReadOnce(Entries& entries, std::string_view kind, std::string_view name, const Markup* user, Reader read) {
    const auto found = entries.find(name);
    if (found == entries.end())
        Fail("{}there is no {} \"{}\"", user ? user->Where + ": " : "", kind, name);
    auto& entry = found->second;
    if (entry.Value)
        return entry.Value;
    if (std::exchange(entry.IsBeingRead, true))
        entry.Source.Fail("is built from itself");
    try {
        return entry.Value = read(entry.Source);
    } catch (...) {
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
        _movers.emplace_back(mover);
}

void Animations::StepMovers() {
    // Whoever stays, or is woken meanwhile, joins the list behind this frame's movers.
    const size_t count = _movers.size();
    for (size_t i = 0; i < count; ++i) {
        const Ref<IMover> mover = std::move(_movers[i]);
        if (!mover)
            continue;
        mover->_isListed = false;
        Faults::Guard([&] {
            if (mover->Step(Time::Delta()) && !std::exchange(mover->_isListed, true))
                _movers.push_back(mover);
        });
    }
    _movers.erase(_movers.begin(), _movers.begin() + static_cast<std::ptrdiff_t>(count));
}
