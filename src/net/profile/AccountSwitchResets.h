#pragma once

#include <vector>

class Library;

/// What a device forgets when the player takes up another account's profile, beyond the profile itself: caches of
/// other players that belonged to the old account. The folder that keeps one registers it when the game starts:
///
///     RUN_AT_STARTUP(AccountSwitchResets::Add([](Library& data) { ... }));
class AccountSwitchResets {
public:
    using Reset = void (*)(Library& data);

    static void Add(Reset reset) { Resets().push_back(reset); }
    static void RunAll(Library& data) {
        for (const Reset reset : Resets())
            reset(data);
    }

private:
    static std::vector<Reset>& Resets() {
        static std::vector<Reset> resets;
        return resets;
    }
};
