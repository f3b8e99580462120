#pragma once

#include "engine/async/Async.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

/// A tag by which a step is found again: the signal that it animates, or a `PairtileAnimationArgument`.
using AnimationArgument = std::any;

/// What a node runs.
struct QueueAnimation {
    /// Called once, when the node starts. It may read `Input` and set `Output`.
    std::function<Async<>(QueueAnimation&)> Task;
    AnimationArgument Argument;
    /// The `Output` of the parent that finished last.
    std::any Input;
    std::any Output;
    /// The step waits for the rest of the queue to end, so the rest does not count it.
    bool WaitsForQueue = false;
};

struct AnimationNode;
using NodePtr = std::shared_ptr<AnimationNode>;
using NodeList = std::vector<NodePtr>;

/// One step in a graph of animations. It owns the steps that follow it.
struct AnimationNode : std::enable_shared_from_this<AnimationNode> {
    /// Makes `other` wait for this node, and returns it.
    NodePtr AddChild(NodePtr other);
    /// Hangs `other` behind the leaf that is reached by always following the most recently linked child.
    NodePtr ChildToLastChildren(NodePtr other);
    /// Puts `other` between this node and its parents.
    void InsertBefore(const NodePtr& other);

    QueueAnimation Queue;
    /// Those that it still waits for.
    std::vector<AnimationNode*> Parents;
    NodeList Children;
    /// Set when it starts, and never cleared.
    bool IsPlaying = false;
};
