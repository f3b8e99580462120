/*
 * Ends an owner's weak pointers and dependents through one flag on the heap, which the owner
 * shares with its watchers and which also heads the linked list of dependents.
 */
#include "engine/base/Owner.h"

#include "engine/base/Format.h"

Lifetime::Lifetime(const Owner* owner) {
    // An owner that has ended gives an empty lifetime, so new references to it are dead from the
    // start.
    if (!owner || owner->_ended)
        return;
    _flag = &owner->Flag();
    ++_flag->Watchers;
}

Lifetime::Flag& Owner::Flag() const {
    if (!_lifetime._flag)
        _lifetime._flag = new Lifetime::Flag;
    return *_lifetime._flag;
}

void Owner::Dependent::AttachTo(const Owner& owner) {
    Detach();
    _owner = &owner;
    _next = std::exchange(owner.Flag().Dependents, this);
    if (_next)
        _next->_previous = this;
}

void Owner::Dependent::Detach() {
    if (!_owner)
        return;
    (_previous ? _previous->_next : _owner->_lifetime._flag->Dependents) = _next;
    if (_next)
        _next->_previous = _previous;
    _owner = nullptr;
    _previous = _next = nullptr;
}

void Owner::EndLifetime() {
    _ended = true;
    if (!_lifetime._flag)
        return;
    _lifetime._flag->Alive = false;
    while (Dependent* dependent = _lifetime._flag->Dependents) {
        // Detaching first moves the head on, so the loop advances even if the callback destroys
        // the dependent.
        dependent->Detach();
        dependent->OnOwnerEnded();
    }
}

void ThrowDeadRef(TypeId type) {
    Fail("Used a {} that is missing or destroyed", type.Name());
}
