#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// Where exceptions end up that nobody caught. The frame goes on; tests turn them into failures.
namespace Faults {

using Handler = std::function<void(std::string_view what)>;

/// Logs the exception and tells the handlers.
void Report(const std::exception_ptr& error);
std::string Describe(const std::exception_ptr& error);

/// Runs one callback so that its exception ends only that callback.
template <class Action>
void Guard(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Report(std::current_exception());
    }
}

/// Hears of faults for as long as it exists. An exclusive scope keeps them from the older ones.
class Scope {
public:
    enum Mode { Shared, Exclusive };

    explicit Scope(Handler handler, Mode mode = Shared);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    friend void Report(const std::exception_ptr&);

    Handler _handler;
    Mode _mode;
};

} // namespace Faults
