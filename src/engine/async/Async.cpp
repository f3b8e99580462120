/*
 * Awaits the given works one after another, holding back the first failure in list order until the
 * last has ended.
 */
#include "engine/async/Async.h"

Async<> WhenAll(std::vector<Async<>> all) {
    std::exception_ptr firstFailure;
    for (const Async<>& work : all) {
        try {
            co_await work;
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}
