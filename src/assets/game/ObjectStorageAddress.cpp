/*
 * Packs several kinds of art into the same integer fields, so what a field means depends on
 * `Type`. The factories fill the fields and GetPath turns them into a bundle name. ToBuilding and
 * ToBackground unpack them again, so they must read each value from the field its factory put it
 * in.
 */
#include "assets/game/ObjectStorageAddress.h"

#include "engine/base/Parse.h"

namespace {

int OfferThemeNumber(std::string_view theme) {
    constexpr std::string_view Prefix = "SpecialOfferBG";
    // "SpecialOfferBG12" gives 12. Only the prefix's length counts here, and the min keeps
    // `substr` from throwing on a shorter name. Text without a number gives 1.
    return ParseInt(theme.substr(std::min(Prefix.size(), theme.size()))).value_or(1);
}

ObjectStorageAddress BuildingArt(ObjectStorageType type, const BuildingEventBuildingQuality& art) {
    const auto& [building, quality] = art;
    // The order follows the struct's fields: Target, Subtarget, Goal, Subgoal, Tier. `Subgoal` is
    // 1 for high quality and 0 for any other.
    return {type, building.Location, building.ID, building.Upgrade, quality == AssetQuality::High, building.Theme};
}

// Undoes the 1 or 0 stored by the factories. A quality of `None` was stored as 0 and so comes back
// as `Low`.
AssetQuality QualityOfSubgoal(int subgoal) {
    return subgoal == 1 ? AssetQuality::High : AssetQuality::Low;
}

} // namespace

ObjectStorageAddress ObjectStorageAddress::TournamentMain(TournamentThemeType theme) {
    return {ObjectStorageType::Tournament, static_cast<int>(theme)};
}

ObjectStorageAddress ObjectStorageAddress::EventMain(TlEventType type) {
    return {ObjectStorageType::Event, static_cast<int>(type)};
}

ObjectStorageAddress ObjectStorageAddress::EventTitle(TlEventType type) {
    return {ObjectStorageType::EventTitle, static_cast<int>(type)};
}

ObjectStorageAddress ObjectStorageAddress::SpecialOffer(std::string_view theme, int type) {
    return {ObjectStorageType::SpecialOffer, OfferThemeNumber(theme), type};
}

ObjectStorageAddress ObjectStorageAddress::SpecialOfferTitle(std::string_view theme, int languageId) {
    return {ObjectStorageType::SpecialOfferTitle, OfferThemeNumber(theme), languageId};
}

ObjectStorageAddress ObjectStorageAddress::BuildingEventMapUnit(int locationId, int level, bool hq, int theme) {
    // `Goal` has no use for this type and stays 0, but it still takes its place in the path:
    // location 3, level 2, high quality, theme 5 gives "uos_6_3_2_0_1_5".
    return {ObjectStorageType::BuildingEventMapUnit, locationId, level, 0, hq, theme};
}

ObjectStorageAddress
ObjectStorageAddress::BuildingEventLocationBackground(const BuildingEventBackgroundQuality& background) {
    return {.Type = ObjectStorageType::BuildingEventLocationBackground,
            .Target = background.Address.Village,
            .Subgoal = background.Quality == AssetQuality::High,
            .Tier = background.Address.Theme};
}

ObjectStorageAddress ObjectStorageAddress::BuildingEventBuilding(const BuildingEventBuildingQuality& building) {
    return BuildingArt(ObjectStorageType::BuildingEventBuilding, building);
}

ObjectStorageAddress ObjectStorageAddress::BuildingEventInfoBuilding(const BuildingEventBuildingQuality& building) {
    return BuildingArt(ObjectStorageType::BuildingEventInfoBuilding, building);
}

ObjectStorageAddress ObjectStorageAddress::BuildingEventSupply(const ::BuildingEventSupply& supply) {
    return {ObjectStorageType::BuildingEventSupply, supply.SupplyId, 0, 0, 1, supply.Theme};
}

BuildingEventBuildingQuality ObjectStorageAddress::ToBuilding() const {
    return {{Target, Subtarget, Goal, Tier}, QualityOfSubgoal(Subgoal)};
}

BuildingEventBackgroundQuality ObjectStorageAddress::ToBackground() const {
    return {{Target, Tier}, QualityOfSubgoal(Subgoal)};
}

std::string ObjectStorageAddress::GetPath() const {
    std::string path = Format("uos_{}_{}_{}", static_cast<int>(Type), Target, Subtarget);
    // The comparison rests on the order in which the enum declares its types. A type inserted
    // between these two would get the long name as well, and moving one would rename its bundles.
    if (Type >= ObjectStorageType::BuildingEventMapUnit && Type <= ObjectStorageType::BuildingEventInfoBuilding)
        path += Format("_{}_{}_{}", Goal, Subgoal, Tier);
    return path;
}

std::string ObjectStorageAddress::ToString() const {
    if (Type == ObjectStorageType::BuildingEventBuilding)
        return ToBuilding().ToString();
    if (Type == ObjectStorageType::BuildingEventLocationBackground)
        return ToBackground().ToString();
    return Format("UOS: {} {} {}", ::ToString(Type), Target, Subtarget);
}
