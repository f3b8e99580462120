#pragma once

#include "game/match/flow/AnimationNode.h"

#include <span>
#include <string_view>

/// A run of signals, and the action that turns it into animations.
class IFlowDescription {
public:
    virtual ~IFlowDescription() = default;

    /// How many signals it consumes.
    virtual size_t Count() const = 0;
    virtual std::string_view Name() const = 0;
    /// Whether the inputs begin with its signals and its action accepts them. That adds the nodes to start.
    virtual bool TryMatch(std::span<const std::any> inputs, NodeList& nodes) const = 0;
};

template <class... Signals>
class FlowDescription : public IFlowDescription {
public:
    using MatchAction = std::function<bool(const Signals&..., NodeList&)>;

    FlowDescription(std::string_view name, MatchAction action) : _name(name), _action(std::move(action)) {}

    size_t Count() const override { return sizeof...(Signals); }
    std::string_view Name() const override { return _name; }
    bool TryMatch(std::span<const std::any> inputs, NodeList& nodes) const override {
        return inputs.size() >= Count() && Match(inputs, nodes, std::index_sequence_for<Signals...>());
    }

private:
    template <size_t... Indexes>
    bool Match(std::span<const std::any> inputs, NodeList& nodes, std::index_sequence<Indexes...>) const {
        return (std::any_cast<Signals>(&inputs[Indexes]) && ...) &&
               _action(std::any_cast<const Signals&>(inputs[Indexes])..., nodes);
    }

    std::string_view _name;
    MatchAction _action;
};
