#include "engine/di/Inject.h"

#include "engine/base/Format.h"
#include "engine/di/Container.h"

namespace {

thread_local std::vector<InjectedField*>* collectedFields = nullptr;

} // namespace

InjectedField::InjectedField() {
    if (collectedFields)
        collectedFields->push_back(this);
}

InjectedField::~InjectedField() {
    if (collectedFields)
        std::erase(*collectedFields, this);
}

FieldCollector::FieldCollector(std::vector<InjectedField*>& fields) : _outer(std::exchange(collectedFields, &fields)) {}

FieldCollector::~FieldCollector() {
    collectedFields = _outer;
}

void SingleInjection::Fill(Container& container, TypeId into) {
    _service = container.Resolve(_type, into, !_optional);
}

void SingleInjection::ThrowUnfilled() const {
    Fail("{} is used before it is injected, or by an object that no container made", _type.Name());
}

std::vector<std::shared_ptr<void>> ResolveListFor(Container& container, TypeId type, TypeId into) {
    return container.ResolveAll(type, into);
}
