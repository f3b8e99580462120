/*
 * Turns one row of a festival's scripted spins into its typed form, with the result's name matched
 * after lowering its case.
 */
#include "game/spinner/generation/IconFestSpin.h"

#include "core/extensions/StringExtensions.h"
#include "engine/json/JsonMapper.h"

namespace {

IconFestSpinType BaseOf(std::string_view name) {
    const std::string lower = StringExtensions::ToLower(name);
    return lower == "offense" ? IconFestSpinType::Offense
           : lower == "f1"    ? IconFestSpinType::F1
           : lower == "f2"    ? IconFestSpinType::F2
           : lower == "f3"    ? IconFestSpinType::F3
                              : IconFestSpinType::None;
}

} // namespace

void IconFestSpin::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    // The cells are read directly because their names and types differ from the fields'; only `ID`
    // goes through the mapper.
    const Json& row = m.Source();
    Type = StringHash(row["Type"].TryString());
    Base = BaseOf(row["BaseResult"].TryString());
    CanPointsOverride = !row["ExtraResult"].TryString().empty();
    m("ID", ID);
}
