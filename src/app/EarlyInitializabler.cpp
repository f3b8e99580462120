/*
 * Runs the early initialisation of the registered services in a settled order. Run loads the
 * native info, builds a local list that pairs each service's class with a sort value, sorts it and
 * then calls EarlyInitialize on the service found for each pair. The configured pairs in _order
 * and the services in _initializables are only read, and are matched by class.
 */
#include "app/EarlyInitializabler.h"

#include "core/NativeInfo.h"

#include <algorithm>

REGISTER_SERVICE(EarlyInitializabler);

// Loading NativeInfo comes first, so it is done before any service's EarlyInitialize runs from
// here. The calls are made one after another on the calling thread, and an exception from one of
// them would keep the later services from being initialised.
void EarlyInitializabler::Run() {
    NativeInfo::Load();

    // Dereferencing inside typeid gives the concrete class of the object when the interface is
    // polymorphic, which is what lets a service match OrderPair::First. The pointers must not be
    // null.
    const auto classOf = [](IEarlyInitializable* service) { return std::type_index(typeid(*service)); };
    // A copy of the pairs, so that adding to the list and sorting it leave the objects behind
    // _order untouched.
    std::vector<OrderPair> order;
    for (const OrderPair* pair : _order)
        order.push_back(*pair);
    // A service whose class has no configured pair gets one with only First given, so Second takes
    // its default. The search also covers pairs added in earlier rounds, so a class is added at
    // most once.
    for (IEarlyInitializable* service : _initializables)
        if (std::ranges::find(order, classOf(service), &OrderPair::First) == order.end())
            order.push_back({classOf(service)});
    // Lowest Second first. Being stable, the sort keeps equal values in list order, configured
    // pairs ahead of added ones: pairs A, B, C with 5, -1, 5 run as B, A, C.
    std::ranges::stable_sort(order, {}, &OrderPair::Second);

    // A pair whose class has no service in _initializables is passed over, so _order may name
    // classes that are absent. Each pair leads to at most one call, on the first service of that
    // class.
    for (const OrderPair& pair : order)
        if (const auto service = std::ranges::find(_initializables, pair.First, classOf);
            service != _initializables.end())
            (*service)->EarlyInitialize();
}
