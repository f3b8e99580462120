#pragma once

#include "engine/di/Container.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// A script's "type" keys and the classes that they make, with their services injected by the container. A feature
/// above the tutorial adds its own from its .cpp:
/// `RUN_AT_STARTUP(ScriptTypes<Task>::Add("TolOutroTask", &ScriptTypes<Task>::Make<TolOutroTask>));`
template <class TBase>
class ScriptTypes {
public:
    using Factory = std::shared_ptr<TBase> (*)(Container&);

    template <class T>
    static std::shared_ptr<TBase> Make(Container& container) {
        return container.Create<T>();
    }

    explicit ScriptTypes(std::map<std::string, Factory, std::less<>> types) : _types(std::move(types)) {}

    /// A key that the table's own list lacks.
    static void Add(std::string type, Factory factory) { Added()[std::move(type)] = factory; }

    /// None for a key that no class answers to.
    std::shared_ptr<TBase> Create(std::string_view type, Container& container) const {
        if (const auto found = _types.find(type); found != _types.end())
            return found->second(container);
        const auto added = Added().find(type);
        return added == Added().end() ? nullptr : added->second(container);
    }

private:
    static std::map<std::string, Factory, std::less<>>& Added() {
        static std::map<std::string, Factory, std::less<>> types;
        return types;
    }

    std::map<std::string, Factory, std::less<>> _types;
};
