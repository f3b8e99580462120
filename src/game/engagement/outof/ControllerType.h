#pragma once

#include "engine/base/TypeId.h"

/// Names a window controller by its runtime type, for whoever has to open it later.
class IControllerType {
public:
    virtual ~IControllerType() = default;
    virtual TypeId Type() const = 0;
};

template <class T>
class ControllerType final : public IControllerType {
public:
    TypeId Type() const override { return _type; }
    void SetType(TypeId type) { _type = type; }

private:
    TypeId _type = TypeId::Of<T>();
};
