#pragma once

#include "engine/async/Async.h"
#include "game/match/flow/AnimationNode.h"

/// Plays graphs of animation steps: a node starts when all its parents have finished. Nothing is ever cancelled.
class AnimationQueueService : public Owner {
public:
    /// Does nothing to a node that has a parent to wait for, or that has started before.
    void PlayNode(const NodePtr& node);
    void PlayNodes(const NodeList& nodes);

    bool AnyPlaying() const { return !_rootNode.Children.empty(); }
    /// Whether all that still runs, if anything, are steps that wait for this themselves.
    bool HasSettled() const;

    /// The running and the waiting nodes, depth first, the most recently started or linked first.
    NodeList AllNodes() const;
    NodePtr Find(const std::function<bool(const AnimationNode&)>& test) const;

    /// The first node whose tag is a `T` that passes the test, or null.
    template <class T, class Test>
    NodePtr FindWithMatchingArgument(Test test) const {
        return Find([&](const AnimationNode& node) {
            const T* tag = std::any_cast<T>(&node.Queue.Argument);
            return tag && test(*tag);
        });
    }

    template <class T>
    NodePtr FindWithMatchingArgument() const {
        return FindWithMatchingArgument<T>([](const T&) { return true; });
    }

    template <class T>
    NodePtr FindNodeWithArgument(const T& argument) const {
        return FindWithMatchingArgument<T>([&](const T& tag) { return tag == argument; });
    }

private:
    Async<> PlayNodeAnimation(NodePtr node);
    void AnimationDone(const NodePtr& node);

    /// Its children are the nodes that run.
    AnimationNode _rootNode;
};
