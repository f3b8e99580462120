#pragma once

#include <string>
#include <string_view>
#include <tuple>

class JsonMapper;

/// A record of the realtime hub names its fields once, for its JSON form and its text form. Inherited fields follow
/// a record's own, as they do in its text form:
///
///     struct PongRequest {
///         std::string Payload;
///         HUB_RECORD(PongRequest, Payload)
///     };
///     HUB_RECORD_FORMS(PongRequest)                   // in a .cpp, which includes HubRecordForms.h
///
/// `ToString` gives "PongRequest{Payload=p-1}". On the wire the keys' first letters are lowered, and a record is
/// read whatever the letter case of its keys.
#define HUB_RECORD(Type, ...)                                                                                          \
    static constexpr std::string_view RecordName = #Type;                                                              \
    static constexpr std::string_view FieldNames = #__VA_ARGS__;                                                       \
    auto Fields() {                                                                                                    \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto Fields() const {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    void Map(JsonMapper& m);                                                                                           \
    std::string ToString() const;                                                                                      \
    bool operator==(const Type&) const = default
