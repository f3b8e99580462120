#pragma once

#include <string>

class Json;

/// Moves one repository to and from its stored form. Both directions throw on failure.
class ISaveLoadPipeline {
public:
    virtual ~ISaveLoadPipeline() = default;

    /// Whether anything was read.
    virtual bool Load() = 0;
    /// Shipped tables and server caches write nothing.
    virtual void Save() {}
    /// Names the pipeline in the log.
    virtual std::string ToString() const = 0;
};

/// A pipeline that is also fed from one key of the server's profile answer.
class ICachingPipeline {
public:
    virtual ~ICachingPipeline() = default;

    virtual const std::string& BackupKey() const = 0;
    /// Whether it also keeps its content on the device.
    virtual bool Write() const = 0;
    /// Replaces the content. For a null value a list keeps its rows, and a record returns to its initial value.
    virtual void LoadFromJsonData(const Json& value) = 0;
    virtual Json GetJson() const = 0;
};
