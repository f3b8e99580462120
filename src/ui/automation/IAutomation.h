#pragma once

#include "engine/async/Async.h"

#include <memory>

/// One move of the bot that plays the game in development builds.
class IAutomationAction {
public:
    virtual ~IAutomationAction() = default;
    virtual Async<> Execute() = 0;
};

/// The bot's profile. A controller asks with `dynamic_cast` whether it has a view on what the window offers.
class IAutomationStrategy {
public:
    virtual ~IAutomationStrategy() = default;
};

/// How a window tells the bot what to do next.
class IAutomation {
public:
    virtual ~IAutomation() = default;
    virtual bool CanAutomate(IAutomationStrategy& strategy) = 0;
    virtual std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) = 0;
    virtual Async<> StopAutomate(IAutomationStrategy& strategy) = 0;
};
