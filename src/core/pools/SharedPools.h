#pragma once

#include "core/pools/PooledObject.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

/// Pools for the whole process, one for each type. They pay off in code that runs every frame; anywhere else a local
/// container is simpler.
namespace SharedPools {

constexpr size_t ByteBufferSize = 4096;
constexpr size_t ByteBufferCount = 512;
constexpr size_t CharBufferCount = 5;

struct LessIgnoringCase {
    bool operator()(std::string_view a, std::string_view b) const {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
        return std::ranges::lexicographical_compare(a, b, {}, upper, upper);
    }
};

template <class T, size_t Size>
ObjectPool<T>& OfSize() {
    static ObjectPool<T> pool(Size);
    return pool;
}

template <class T>
ObjectPool<T>& Default() {
    return OfSize<T, 20>();
}

template <class T>
ObjectPool<T>& BigDefault() {
    return OfSize<T, 100>();
}

template <class T>
auto& StringIgnoreCaseDictionary() {
    return Default<std::map<std::string, T, LessIgnoringCase>>();
}

// Templates, so that only their users pay for compiling them.
template <class Text = std::string>
auto& StringIgnoreCaseHashSet() {
    return Default<std::set<Text, LessIgnoringCase>>();
}

template <class Text = std::string>
auto& StringHashSet() {
    return Default<std::unordered_set<Text>>();
}

template <class Byte = std::byte>
auto& ByteArray() {
    return OfSize<std::array<Byte, ByteBufferSize>, ByteBufferCount>();
}

template <class Char = char16_t>
auto& CharArray() {
    return OfSize<std::array<Char, ByteBufferSize>, CharBufferCount>();
}

} // namespace SharedPools

/// `auto views = ListPool<View*>::Allocate();` gives an empty list that goes back at the end of the scope.
template <class T>
struct ListPool {
    static PooledObject<std::vector<T>> Allocate() { return PooledObject(SharedPools::Default<std::vector<T>>()); }
};

/// A handle to an object from one of the shared pools.
template <class T, size_t PoolSize>
struct SelfReturning : PooledObject<T> {
    SelfReturning() : PooledObject<T>(SharedPools::OfSize<T, PoolSize>()) {}
};

using PooledStringBuilder = SelfReturning<std::string, 32>;
template <class T>
using PooledHashSet = SelfReturning<std::unordered_set<T>, 128>;
template <class K, class V>
using PooledDictionary = SelfReturning<std::unordered_map<K, V>, 128>;
