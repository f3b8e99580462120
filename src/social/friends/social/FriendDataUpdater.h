#pragma once

#include "engine/di/Inject.h"

#include <memory>
#include <vector>

class EventQueue;
class FriendConnection;
class Library;
class SignalBus;
class SocialService;

/// Keeps the saved friendships up to date with the friend list: each new friend becomes a connection, unless they
/// came before the player and so pay no invite reward. Every refresh ends with `FriendListUpdatedSignal`.
class FriendDataUpdater final {
public:
    void RefreshRewards();
    /// The last of each user id stays.
    static void RemoveDuplicates(std::vector<std::shared_ptr<FriendConnection>>& connections);

private:
    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<SocialService> _social;
    Inject<EventQueue> _events;
};
