#pragma once

#include <string>
#include <string_view>
#include <tuple>

class JsonMapper;

/// A record of the realtime hub names its fields once, for its JSON form and its text form. Inherited fields follow
/// a record's own, as they do in its text form:
///
///     struct JoinTeamRequest {
///         int64_t TeamId = 0;
///         HUB_RECORD(JoinTeamRequest, TeamId)
///     };
///     HUB_RECORD_FORMS(JoinTeamRequest)               // in a .cpp, which includes HubRecordForms.h
///
/// `ToString` gives "JoinTeamRequest{TeamId=42}". On the wire the keys' first letters are lowered, and a record is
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
