/*
 * Logs an exception and passes its text to the living scopes, newest first, until an exclusive one
 * has heard it.
 */
#include "engine/base/Faults.h"

#include "engine/base/Log.h"

#include <vector>

namespace {

std::vector<Faults::Scope*> faultScopes;

} // namespace

std::string Faults::Describe(const std::exception_ptr& error) {
    try {
        // An exception_ptr cannot be inspected directly, so it is thrown again to find its type.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Faults::Report(const std::exception_ptr& error) {
    const std::string what = Describe(error);
    Log::Error("Exception: {}", what);
    for (size_t i = faultScopes.size(); i-- > 0;) {
        const Scope& scope = *faultScopes[i];
        scope._handler(what);
        if (scope._mode == Scope::Exclusive)
            break;
    }
}

Faults::Scope::Scope(Handler handler, Mode mode) : _handler(std::move(handler)), _mode(mode) {
    faultScopes.push_back(this);
}

Faults::Scope::~Scope() {
    // Erased by address, not popped, so scopes may end in any order.
    std::erase(faultScopes, this);
}
