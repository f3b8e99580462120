/*
 * Gives each type an identity without RTTI: the address of a variable that is instantiated once
 * for it and holds its name. Equality and hashing use that address, while the text serves for
 * messages.
 */
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

/// Identifies a type, even one that is only forward-declared.
class TypeId {
public:
    template <class T>
    static constexpr TypeId Of() {
        // Dropping const and volatile makes `const T` and `T` the same type here.
        return TypeId(&Names<std::remove_cv_t<T>>);
    }

    constexpr TypeId() = default;
    constexpr std::string_view Name() const { return _name ? *_name : "nothing"; }
    constexpr explicit operator bool() const { return _name != nullptr; }
    bool operator==(const TypeId&) const = default;

private:
    friend std::hash<TypeId>;

    template <class T>
    static constexpr std::string_view Spell() {
        const std::string_view signature = __PRETTY_FUNCTION__;
        // From a signature that ends in "[T = int]" this skips past "T = " and drops the closing
        // bracket, leaving "int".
        const size_t start = signature.find("T = ") + 4;
        return signature.substr(start, signature.size() - start - 1);
    }

    template <class T>
    static constexpr std::string_view Names = Spell<T>();

    constexpr explicit TypeId(const std::string_view* name) : _name(name) {}

    const std::string_view* _name = nullptr;
};

template <>
struct std::hash<TypeId> {
    size_t operator()(TypeId type) const { return std::hash<const void*>()(type._name); }
};

#define PAIRTILE_JOIN_TOKENS(a, b) a##b
// The extra step expands __COUNTER__ before the tokens are pasted, so each use gets its own
// variable name.
#define PAIRTILE_JOIN(a, b) PAIRTILE_JOIN_TOKENS(a, b)
/// Evaluates an expression before `main`. The registration macros are built on it.
#define RUN_AT_STARTUP(...)                                                                                            \
    [[maybe_unused]] static const bool PAIRTILE_JOIN(startup, __COUNTER__) = ((__VA_ARGS__), true)
