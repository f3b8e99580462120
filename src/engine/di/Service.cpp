/*
 * Keeps the descriptions of registered classes, from which containers bind by type alone.
 */
#include "engine/di/Service.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <unordered_map>

namespace {

std::unordered_map<TypeId, ServiceType>& ServiceRegistry() {
    // Created on first call, so registrations at startup work whatever order the source files are
    // initialised in.
    static std::unordered_map<TypeId, ServiceType> registry;
    return registry;
}

} // namespace

void ServiceType::Register(ServiceType type) {
    // A second registration of a type changes nothing: the first stays.
    ServiceRegistry().emplace(type.Type, std::move(type));
}

bool ServiceType::IsRegistered(TypeId type) {
    return ServiceRegistry().contains(type);
}

const ServiceType& ServiceType::Registered(TypeId type) {
    const auto found = ServiceRegistry().find(type);
    if (found == ServiceRegistry().end())
        Fail("{} is bound, but has no REGISTER_SERVICE", type.Name());
    // The map never moves its elements, so bindings can keep pointers to them.
    return found->second;
}

void ServiceType::Add(Interface interface) {
    if (interface.Type == Type || std::ranges::find(Implements, interface.Type, &Interface::Type) != Implements.end())
        return;
    // A binding keeps one bit for each.
    if (Implements.size() == 32)
        Fail("{} implements more than 32 interfaces", Type.Name());
    Implements.push_back(interface);
}
