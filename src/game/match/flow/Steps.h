#pragma once

#include "game/match/flow/AnimationNode.h"
#include "game/match/flow/PairtileAnimationArgument.h"

/// Short ways to build graphs of `AnimationNode`s.
namespace Steps {

/// A node that calls `task`, which may take its `QueueAnimation` and may return an `Async` to wait for.
template <class Task>
NodePtr Make(Task task, AnimationArgument tag = {}, std::any output = {}) {
    const auto run = [task = std::move(task)](QueueAnimation& step) -> Async<> {
        if constexpr (std::is_invocable_v<const Task&, QueueAnimation&>) {
            return task(step);
        } else if constexpr (std::is_void_v<std::invoke_result_t<const Task&>>) {
            task();
            return {};
        } else {
            return task();
        }
    };
    NodePtr node = std::make_shared<AnimationNode>();
    node->Queue = {.Task = run, .Argument = std::move(tag), .Output = std::move(output)};
    return node;
}

/// Hangs each behind the last leaf of the one before, and returns the first.
inline NodePtr Chain(const NodeList& steps) {
    for (size_t i = 1; i < steps.size(); ++i)
        steps[i - 1]->ChildToLastChildren(steps[i]);
    return steps.at(0);
}

/// The tag of whatever is on its way to a target.
inline PairtileAnimationArgument ToTarget(int index) {
    return {MatchAnimationType::GoingToTarget, index};
}

} // namespace Steps
