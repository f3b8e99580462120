#pragma once

#include "data/saving/BaseValidation.h"
#include "engine/base/TypeId.h"

#include <functional>
#include <memory>
#include <vector>

/// The checks that a save must pass beyond the profile's own, each registered from the folder whose records it
/// guards. They run in the order of registration, after the built-in ones:
///
///     REGISTER_SAVE_VALIDATION(VillageLevelDecreasingValidation);   // in a .cpp of the feature
class SaveValidations {
public:
    using Factory = std::function<std::unique_ptr<BaseValidation>()>;

    static void Add(Factory make) { Factories().push_back(std::move(make)); }
    static const std::vector<Factory>& All() { return Factories(); }

private:
    static std::vector<Factory>& Factories() {
        static std::vector<Factory> factories;
        return factories;
    }
};

#define REGISTER_SAVE_VALIDATION(Type)                                                                                 \
    RUN_AT_STARTUP(SaveValidations::Add([] { return std::unique_ptr<BaseValidation>(std::make_unique<Type>()); }))
