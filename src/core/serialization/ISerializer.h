#pragma once

#include "engine/json/Json.h"

/// A JSON form chosen apart from its type. A record with one plain form needs none: see JsonMapper.h.
template <class T>
class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual void Serialize(const T& value, Json& json) const = 0;
    virtual T Deserialize(const Json& json) const = 0;
};

/// A form in which one JSON value may hold any number of records.
template <class T>
class ISmartSerializer {
public:
    virtual ~ISmartSerializer() = default;

    virtual void Serialize(const T& value, Json& json) const = 0;
    /// Appends the records that it finds.
    virtual bool Deserialize(const Json& json, std::vector<T>& buffer) const = 0;
};
