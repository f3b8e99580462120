#pragma once

#include "engine/di/Container.h"

#include <typeindex>

/// Starts the services that cannot wait for the main scene's ordinary initialisation.
class EarlyInitializabler {
public:
    /// Lower numbers run earlier; a class without one has 0.
    struct OrderPair {
        std::type_index First;
        int Second = 0;
    };

    void Run();

private:
    InjectAll<IEarlyInitializable> _initializables;
    InjectAll<OrderPair> _order;
};

namespace EarlyInitializableOrder {

template <class T>
void BindEarlyInitOrder(Container& container, int order) {
    using Pair = EarlyInitializabler::OrderPair;
    container.BindInstance(std::make_shared<Pair>(typeid(T), order)).template OnlyFor<EarlyInitializabler>();
}

} // namespace EarlyInitializableOrder
