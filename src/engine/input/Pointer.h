#pragma once

#include "engine/base/Faults.h"
#include "engine/input/PointerHandlers.h"

/// Delivers pointer events. A list hands a drag on with `Pointer::Bubble(Object().Parent(), &IDragHandler::OnDrag, e)`.
namespace Pointer {

template <class Handler>
using Method = void (Handler::*)(const PointerEvent&);

template <class Handler>
Handler* AsListening(Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (!handler || !component.Object().IsActiveInHierarchy())
        return nullptr;
    return component.IsEnabled() || dynamic_cast<IHandlesWhileDisabled*>(&component) ? handler : nullptr;
}

/// The first object, from `start` upward, that listens as `Handler`.
template <class Handler>
SceneObject* FindReceiver(SceneObject* start) {
    for (SceneObject* object = start; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (AsListening<Handler>(*component))
                return object;
    return nullptr;
}

/// To the handlers on one object, which may be null.
template <class Handler>
void Send(SceneObject* object, Method<Handler> method, const PointerEvent& event) {
    for (size_t i = 0; object && i < object->Components().size(); ++i)
        if (Handler* handler = AsListening<Handler>(*object->Components()[i]))
            Faults::Guard([&] { (handler->*method)(event); });
}

/// To the first object, from `start` upward, that listens.
template <class Handler>
void Bubble(SceneObject* start, Method<Handler> method, const PointerEvent& event) {
    Send(FindReceiver<Handler>(start), method, event);
}

/// To every handler above `object`, the nearest first.
template <class Handler>
void SendToAncestors(const SceneObject& object, Method<Handler> method, const PointerEvent& event) {
    for (SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        Send(ancestor, method, event);
}

} // namespace Pointer
