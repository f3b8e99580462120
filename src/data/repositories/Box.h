#pragma once

#include "data/repositories/Repository.h"

#include <memory>
#include <utility>

class AnyBox : public Repository {
public:
    AnyBox() : Repository(Shape::Box) {}

    AnyRecord Record;
};

/// Holds one record, or none. `T` need only be declared.
template <class T>
class Box final : public AnyBox {
public:
    std::shared_ptr<T> Value() const { return std::static_pointer_cast<T>(Record); }
    void SetValue(std::shared_ptr<T> value) { Record = std::move(value); }
};
