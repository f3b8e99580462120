/*
 * Links animation steps in both directions: `Children` are shared pointers that keep later steps
 * alive, while `Parents` are bare pointers to the steps still waited for. Each link must be made
 * or removed on both sides.
 */
#include "game/match/flow/AnimationNode.h"

NodePtr AnimationNode::AddChild(NodePtr other) {
    Children.push_back(other);
    other->Parents.push_back(this);
    return other;
}

NodePtr AnimationNode::ChildToLastChildren(NodePtr other) {
    AnimationNode* leaf = this;
    while (!leaf->Children.empty())
        leaf = leaf->Children.back().get();
    return leaf->AddChild(std::move(other));
}

void AnimationNode::InsertBefore(const NodePtr& other) {
    // Holds this node while its parents drop it, since they may be its only owners.
    const NodePtr self = shared_from_this();
    // The old parents are taken out in one go, so this node ends up waiting for `other` alone.
    for (AnimationNode* parent : std::exchange(Parents, {})) {
        std::erase(parent->Children, self);
        parent->AddChild(other);
    }
    other->AddChild(self);
}
