/*
 * Passes actions between threads through a linked stack whose head is one atomic pointer. Adding
 * pushes a node; `Tick` detaches the whole chain in one exchange, turns it oldest first in
 * `_taken`, and runs it from there.
 */
#include "net/hub/ServerProcessor.h"

#include "engine/di/Service.h"
#include "engine/host/FramePacer.h"

REGISTER_SERVICE(ServerProcessor);

ServerProcessor::~ServerProcessor() {
    for (Node* node = _serverCommands.exchange(nullptr); node;)
        delete std::exchange(node, node->Next);
}

void ServerProcessor::OnInjected() {
    if (_pacer)
        _pacer->Woken.Add(this, [this] { Tick(); });
}

void ServerProcessor::AddToServerCommands(std::function<void()> action) {
    if (!action)
        return;
    Node* node = new Node{std::move(action), _serverCommands.load(std::memory_order_relaxed)};
    // A failed exchange puts the current head into `node->Next`, so the empty body is enough to
    // try again.
    while (!_serverCommands.compare_exchange_weak(node->Next, node, std::memory_order_release,
                                                  std::memory_order_relaxed)) {
    }
    if (FramePacer* pacer = _pacer.Get())
        pacer->Wake();
}

void ServerProcessor::Tick() {
    while (!_taken.empty() || TakeAdded()) {
        // Taken off the queue before it runs, so an action that throws is not run twice.
        const std::function<void()> action = std::move(_taken.front());
        _taken.pop_front();
        action();
    }
}

bool ServerProcessor::TakeAdded() {
    if (!_serverCommands.load(std::memory_order_relaxed))
        return false;
    // Newest first, so each goes in front of those taken before it.
    for (Node* node = _serverCommands.exchange(nullptr, std::memory_order_acquire); node;) {
        _taken.push_front(std::move(node->Action));
        delete std::exchange(node, node->Next);
    }
    return true;
}
