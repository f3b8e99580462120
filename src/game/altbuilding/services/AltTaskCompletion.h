#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/base/Enum.h"

/// Whether a task can be, or was, completed.
struct AltTaskCompletion {
    NESTED_ENUM(Error, Success = 0, NoSuchTask, NotEnoughCurrency, AlreadyCompleted, NotOffered, Other);

    Error State = Error::Success;
    /// Both only with `NotEnoughCurrency`.
    std::vector<PlayerCurrency> Cost;
    std::vector<PlayerCurrency> MissingFunds;

    explicit operator bool() const { return State == Error::Success; }
};

/// Whether a damaged decoration could be mended.
struct DecorFixOperationResult {
    NESTED_ENUM(ResultType, Success = 0, NoSuchTask, TaskNotAvailable, NotBroken, NotEnoughFunds);

    ResultType Result = ResultType::Success;
    /// Both only with `NotEnoughFunds`.
    std::vector<PlayerCurrency> Cost;
    std::vector<PlayerCurrency> Missing;

    explicit operator bool() const { return Result == ResultType::Success; }
};
