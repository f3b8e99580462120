#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <atomic>
#include <deque>
#include <functional>

class FramePacer;

/// Carries what the realtime hub's thread hears to the main thread, where it runs in order once a frame, and at once
/// if the main thread is waiting for its next frame.
class ServerProcessor final : public Owner, public ITickable {
public:
    ~ServerProcessor() override;
    void OnInjected();

    /// From any thread, and it never blocks. A null action is dropped.
    void AddToServerCommands(std::function<void()> action);
    /// Runs what has been added, oldest first, and what is added meanwhile. After an action that throws, the rest
    /// wait for the next frame or wake.
    void Tick() override;

private:
    struct Node {
        std::function<void()> Action;
        Node* Next = nullptr;
    };

    /// Takes what has been added into `_taken`; false when there was nothing.
    bool TakeAdded();

    /// Newest first.
    std::atomic<Node*> _serverCommands = nullptr;
    /// Main thread only.
    std::deque<std::function<void()>> _taken;
    InjectOptional<FramePacer> _pacer;
};
