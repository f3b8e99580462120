#pragma once

#include "engine/scene/SceneObject.h"

/// The part of `Child` that does not depend on its type.
class ChildLink {
public:
    ChildLink(const ChildLink&) = delete;
    ChildLink& operator=(const ChildLink&) = delete;

protected:
    /// What every field of one type shares.
    struct Kind {
        TypeId Type;
        void* (*Extract)(SceneObject& object);
        bool Optional;
    };

    ChildLink(std::string_view id, const Kind& kind);

    void* Target() const { return _lifetime.IsAlive() ? _target : nullptr; }
    void* Require() const;

private:
    friend Component;

    void Link(SceneObject& from);
    bool LinkBelow(SceneObject& top, std::string_view path);

    std::string_view _id;
    const Kind* _kind;
    ChildLink* _next;
    void* _target = nullptr;
    Lifetime _lifetime;
};

/// A component's field that finds a part of its template by id: `Child<Label> _title{"Title"};`.
///
/// It is the nearest object of that id with a `T`, on or below the component's own. "Row/Text" looks below "Row",
/// "../Text" looks further and further up, and no id means the nearest `T`. A missing part is a template error.
/// `T` is a component, an interface or `SceneObject`, and must be complete where the constructor is compiled.
template <class T, bool Optional = false>
class Child : ChildLink {
public:
    explicit Child(std::string_view id = "") : ChildLink(id, kind) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return static_cast<T*>(Require()); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    static void* Extract(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return &object;
        else
            return object.GetComponent<T>();
    }

    static constexpr Kind kind{TypeId::Of<T>(), &Extract, Optional};
};

/// A part that a template may leave out.
template <class T>
using OptionalChild = Child<T, true>;
