#pragma once

#include "data/configs/DynamicConfig.h"
#include "engine/base/TypeId.h"
#include "engine/json/JsonMapper.h"

/// Adds a feature's block to every dynamic config: made with its defaults, read and written under its key, and handed
/// to `repair`, if given, after every read.
template <class T>
void RegisterDynamicConfig(const DynamicConfigKey<T>& key, void (*repair)(T&) = nullptr) {
    DynamicConfig::Register(key.Name, {.Make = [] { return std::any(T()); },
                                       .Map = [](JsonMapper& m, std::string_view name,
                                                 std::any& value) { m(name, *std::any_cast<T>(&value)); },
                                       .Repair =
                                           [repair](std::any& value) {
                                               if (repair)
                                                   repair(*std::any_cast<T>(&value));
                                           }});
}

/// `REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::TokenWheelConfig)`, or with a repair after the key.
#define REGISTER_DYNAMIC_CONFIG(...) RUN_AT_STARTUP(RegisterDynamicConfig(__VA_ARGS__))

/// `REGISTER_DYNAMIC_CONFIG_FIGURE("TasksCostSum", [](const DynamicConfig& config) { return ...; })`: a figure of the
/// feature's blocks that the report of every loaded config carries.
#define REGISTER_DYNAMIC_CONFIG_FIGURE(name, ...) RUN_AT_STARTUP(DynamicConfig::RegisterFigure(name, __VA_ARGS__))

/// Makes each row's `ID` its `OverrideID`, as the server's rows are numbered.
template <class Row>
void TakeOverrideIds(std::vector<Row>& rows) {
    for (Row& row : rows)
        row.ID = row.OverrideID;
}
