/*
 * Puts a memory in front of two translation rules that a derived class supplies. Each direction
 * has its own map, and an answer in one does not fill the other. The macro declares such a class
 * as a single shared object, created when `Instance()` is first called.
 */
#pragma once

#include "core/collections/StringHash.h"

#include <optional>
#include <unordered_map>

/// Turns a feature's key into the name of its bundle, and back. Every answer is remembered for good, a miss too.
template <class TKey>
class LoaderTranslator {
public:
    virtual ~LoaderTranslator() = default;

    // May write to the map and takes no lock, so threads that share a translator must take turns.
    std::optional<StringHash> Translate(const TKey& key) {
        const auto known = _mapping.find(key);
        // The right side of an assignment runs first, so the key is inserted after `DoTranslate`
        // has returned, and an exception leaves nothing behind. A key without a bundle is stored
        // with an empty value: the second call finds it and does not ask the rule again.
        return known != _mapping.end() ? known->second : _mapping[key] = DoTranslate(key);
    }

    std::optional<TKey> ReverseTranslate(const StringHash& name) {
        const auto known = _reverseMapping.find(name);
        // A name that `Translate` has just given is still put to the rule the first time it comes
        // here.
        return known != _reverseMapping.end() ? known->second : _reverseMapping[name] = DoReverseTranslate(name);
    }

private:
    // The answer must not depend on anything that changes, since it is asked for once per key.
    virtual std::optional<StringHash> DoTranslate(const TKey& key) const = 0;
    virtual std::optional<TKey> DoReverseTranslate(const StringHash& name) const = 0;

    std::unordered_map<TKey, std::optional<StringHash>> _mapping;
    std::unordered_map<StringHash, std::optional<TKey>> _reverseMapping;
};

/// Declares a translator with its shared `Instance()`. Its two rules go in a .cpp.
#define LOADER_TRANSLATOR(Name, Key)                                                                                   \
    class Name final : public LoaderTranslator<Key> {                                                                  \
    public:                                                                                                            \
        static Name& Instance() {                                                                                      \
            static Name instance;                                                                                      \
            return instance;                                                                                           \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        std::optional<StringHash> DoTranslate(const Key& key) const override;                                          \
        std::optional<Key> DoReverseTranslate(const StringHash& name) const override;                                  \
    }
