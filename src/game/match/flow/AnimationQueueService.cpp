/*
 * Runs a graph of steps by keeping the running nodes as children of `_rootNode`. `PlayNode` starts
 * a node that waits for nothing, `PlayNodeAnimation` awaits its task, and `AnimationDone` takes it
 * off the root and releases its children, which may start in turn.
 */
#include "game/match/flow/AnimationQueueService.h"

#include "engine/base/Faults.h"
#include "engine/di/Service.h"

#include <algorithm>
#include <unordered_set>

REGISTER_SERVICE(AnimationQueueService);

void AnimationQueueService::PlayNode(const NodePtr& node) {
    if (!node->Parents.empty() || node->IsPlaying)
        return;
    node->IsPlaying = true;
    // Linking to the root also makes the root its parent, until `AnimationDone` clears that again.
    PlayNodeAnimation(_rootNode.AddChild(node));
}

void AnimationQueueService::PlayNodes(const NodeList& nodes) {
    for (const NodePtr& node : nodes)
        PlayNode(node);
}

// A step that fails still ends, or those behind it, which may unblock the input, would never start.
Async<> AnimationQueueService::PlayNodeAnimation(NodePtr node) {
    try {
        // The task works on the node's own `Queue`, which stays valid because this coroutine holds
        // the node.
        co_await node->Queue.Task(node->Queue);
    } catch (const OperationCanceled&) {
        // Its view has gone.
    } catch (...) {
        Faults::Report(std::current_exception());
    }
    AnimationDone(node);
}

void AnimationQueueService::AnimationDone(const NodePtr& node) {
    std::erase(_rootNode.Children, node);
    node->Parents.clear();
    // The loop runs over a copy, because starting a child runs its task, which may link further
    // steps to this node.
    for (const NodePtr& child : NodeList(node->Children)) {
        // Each parent overwrites the input. If C waits for A and B, and A ends first, C stays put
        // with A's output; when B ends, C starts with B's.
        child->Queue.Input = node->Queue.Output;
        std::erase(child->Parents, node.get());
        PlayNode(child);
    }
}

bool AnimationQueueService::HasSettled() const {
    // Also true when nothing runs at all.
    return std::ranges::all_of(_rootNode.Children, [](const NodePtr& node) { return node->Queue.WaitsForQueue; });
}

NodeList AnimationQueueService::AllNodes() const {
    NodeList all;
    std::unordered_set<const AnimationNode*> visited;
    for (NodeList stack = _rootNode.Children; !stack.empty();) {
        const NodePtr node = std::move(stack.back());
        stack.pop_back();
        // A node with several parents is reached more than once, but listed only the first time.
        if (!visited.insert(node.get()).second)
            continue;
        all.push_back(node);
        stack.insert(stack.end(), node->Children.begin(), node->Children.end());
    }
    return all;
}

NodePtr AnimationQueueService::Find(const std::function<bool(const AnimationNode&)>& test) const {
    for (const NodePtr& node : AllNodes())
        if (test(*node))
            return node;
    return nullptr;
}
