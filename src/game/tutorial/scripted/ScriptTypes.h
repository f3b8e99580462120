#pragma once

#include "engine/di/Container.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// A script's "type" keys and the classes that they make, with their services injected by the container.
template <class TBase>
class ScriptTypes {
public:
    using Factory = std::shared_ptr<TBase> (*)(Container&);

    template <class T>
    static std::shared_ptr<TBase> Make(Container& container) {
        return container.Create<T>();
    }

    explicit ScriptTypes(std::map<std::string, Factory, std::less<>> types) : _types(std::move(types)) {}

    /// None for a key that no class answers to.
    std::shared_ptr<TBase> Create(std::string_view type, Container& container) const {
        const auto found = _types.find(type);
        return found == _types.end() ? nullptr : found->second(container);
    }

private:
    std::map<std::string, Factory, std::less<>> _types;
};
