/*
 * Connects injected fields with the container that fills them. While a collector is in scope, a
 * field constructed on the same thread adds its address to the collector's list. Once the object's
 * constructor has run, the container goes through that list and each field fetches its own service
 * or services.
 */
#include "engine/di/Inject.h"

#include "engine/base/Format.h"
#include "engine/di/Container.h"

namespace {

thread_local std::vector<InjectedField*>* collectedFields = nullptr;

} // namespace

InjectedField::InjectedField(TypeId type, Kind kind) : _spec(std::bit_cast<uintptr_t>(type) | kind) {
    // The kind takes the low two bits, so the address must be a multiple of 4.
    if (std::bit_cast<uintptr_t>(type) & KindBits)
        Fail("{} cannot be injected: its name is not aligned", type.Name());
    if (collectedFields)
        collectedFields->push_back(this);
}

InjectedField::~InjectedField() {
    // A field that dies while fields are being collected, as when a constructor throws, must leave
    // no dangling pointer.
    if (collectedFields)
        std::erase(*collectedFields, this);
}

FieldCollector::FieldCollector(std::vector<InjectedField*>& fields) : _outer(std::exchange(collectedFields, &fields)) {}

FieldCollector::~FieldCollector() {
    collectedFields = _outer;
}

void InjectedField::Fill(Container& container, TypeId into) {
    if (FieldKind() == List) {
        auto& list = static_cast<ListInjection&>(*this);
        list._services = container.ResolveAll(Type(), into);
        list._collect(list);
    } else {
        static_cast<SingleInjection&>(*this)._service = container.Resolve(Type(), into, FieldKind() == Required);
    }
}

void SingleInjection::ThrowUnfilled() const {
    Fail("{} is used before it is injected, or by an object that no container made", Type().Name());
}
