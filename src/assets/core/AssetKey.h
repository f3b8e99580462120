/*
 * Hides a key's type behind a shared, constant copy of its value and a pointer to a static table
 * of functions for that type. `Of` picks the table, whose address then serves as the type's tag
 * for comparison and for `As`. Copies of a key share the value and carry the hash that was worked
 * out once.
 */
#pragma once

#include "core/collections/StringHash.h"
#include "engine/base/Enum.h"

#include <memory>

/// A cache's key of any type that has `==`, `std::hash` and a text form. It lets all caches share their code.
class AssetKey {
public:
    template <class T>
    static AssetKey Of(const T& key) {
        // Narrowing the hash to `int` can make different keys collide, so equality has to settle
        // it.
        return AssetKey(&KindOf<T>, std::make_shared<const T>(key), static_cast<int>(std::hash<T>()(key)));
    }

    /// Null for a key of another type.
    template <class T>
    const T* As() const {
        return _kind == &KindOf<T> ? static_cast<const T*>(_value.get()) : nullptr;
    }

    // The kinds are compared first, because `Equal` casts both values to one type.
    bool operator==(const AssetKey& other) const {
        return _kind == other._kind && _kind->Equal(_value.get(), other._value.get());
    }
    int GetHashCode() const { return _hash; }
    std::string ToString() const { return _kind->Text(_value.get()); }

private:
    struct Kind {
        bool (*Equal)(const void*, const void*);
        std::string (*Text)(const void*);
    };

    // A key type that matches none of these overloads fails to compile in `KindOf`.
    static std::string TextOf(const StringHash& key) { return key.Value(); }
    static std::string TextOf(std::integral auto key) { return std::to_string(key); }
    static std::string TextOf(NamedEnum auto key) { return ::ToString(key); }
    static auto TextOf(const auto& key) -> decltype(key.ToString()) { return key.ToString(); }

    template <class T>
    static constexpr Kind KindOf{
        [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); },
        [](const void* key) -> std::string { return TextOf(*static_cast<const T*>(key)); }};

    AssetKey(const Kind* kind, std::shared_ptr<const void> value, int hash)
        : _kind(kind), _value(std::move(value)), _hash(hash) {}

    const Kind* _kind;
    std::shared_ptr<const void> _value;
    int _hash;
};

template <>
struct std::hash<AssetKey> : Hashing::ByHashCode {};
