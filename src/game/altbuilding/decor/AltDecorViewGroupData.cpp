/*
 * Builds a location's slots from settings, and finds slots and buttons by linear search.
 */
#include "game/altbuilding/decor/AltDecorViewGroupData.h"

#include <algorithm>

AltDecorViewGroupData::AltDecorViewGroupData(LocationAddress location, const std::vector<DecorViewSetting>& settings)
    : Location(location) {
    // Each setting is checked against the slots taken so far, not against the whole input.
    for (const DecorViewSetting& setting : settings)
        if (!FindDecor(setting.Data.Address))
            Decors.push_back(std::make_shared<AltDecorViewData>(setting));
}

std::shared_ptr<AltDecorViewData> AltDecorViewGroupData::FindDecor(const DecorAddress& address) const {
    for (const auto& decor : Decors)
        if (decor->DecorView.Data.Address == address)
            return decor;
    return nullptr;
}

// The pointer leads into ButtonViewDatas and holds until that vector changes; FindDecor's result
// shares ownership instead.
const AltDecorButtonViewData* AltDecorViewGroupData::FindButton(const StringHash& name) const {
    const auto found = std::ranges::find(ButtonViewDatas, name, &AltDecorButtonViewData::ButtonName);
    return found == ButtonViewDatas.end() ? nullptr : &*found;
}
