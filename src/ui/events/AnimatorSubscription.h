#pragma once

#include <string>

/// A point in an animator's state that someone waits for.
struct AnimatorSubscription {
    /// Empty for any state.
    std::string StateName;
    /// 0 at the state's start, 1 at the end of its first play.
    float NormalizedTime = 0;
    /// What listeners know it by.
    std::string LogicalName;

    static AnimatorSubscription Start(std::string stateName, std::string logicalName) {
        return {std::move(stateName), 0, std::move(logicalName)};
    }
    static AnimatorSubscription End(std::string stateName, std::string logicalName) {
        return {std::move(stateName), 1, std::move(logicalName)};
    }
};
