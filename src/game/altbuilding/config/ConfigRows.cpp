/*
 * Fills the building's config rows from table cells. Small helpers read a cell as text, as a
 * comma-separated list or as an amount of one currency, and each Map puts the results into its
 * row. Some fields are built from others that were read just before, so the order inside a Map
 * matters.
 */
#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"
#include "game/altbuilding/config/AltChapterConfig.h"
#include "game/altbuilding/config/AltTaskConfig.h"
#include "ui/localization/Localization.h"

// The tables are only ever read.

namespace {

std::string CellText(const JsonMapper& m, std::string_view column) {
    return m.Source()[column].TryString();
}

// Each word between commas becomes one Item, so the same helper yields plain strings or hashes:
// "a,b" gives two items.
template <class Item>
std::vector<Item> CellList(const JsonMapper& m, std::string_view column) {
    const std::string cell = CellText(m, column);
    const auto words = Strings::Words(cell, ",");
    return std::vector<Item>(words.begin(), words.end());
}

PlayerCurrency CellAmount(const JsonMapper& m, std::string_view column, CurrencyType type) {
    return {type, FromJson<int64_t>(m.Source()[column])};
}

} // namespace

JSON_FIELDS(AltTaskBonusRewardData, ChapterId, TaskAmount, Rewards)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::AltTaskBonusRewardDatas);

void AltChapterConfig::Map(JsonMapper& m) {
    // The cells below come straight from the mapper's source, which makes sense only when reading.
    if (!m.IsReading())
        return;
    MAP_FIELDS(m, ChapterId, Available);
    // Translated once, as the row is read, so the text keeps the language of that moment.
    // Character and task rows keep their Name as it stands in the table.
    Name = Localize(CellText(m, "Name"));
    Description = Localize(CellText(m, "Description"));
    PromoImage = CellText(m, "PromoImage");
    Icon = CellText(m, "Icon");
    DefaultAnimatorParams =
        AnimatorParamExtensions::ToAnimatorParams(CellList<std::string>(m, "DefaultAnimatorParams"));

    using enum CurrencyType;
    Reward = {CellAmount(m, "RewardEnergy", Energy), CellAmount(m, "RewardGems", HardCurrency),
              CellAmount(m, "RewardTeamTokens", TeamToken), CellAmount(m, "RewardRolls", Rolls),
              CellAmount(m, "RewardFame", Fame)};
    // All five currencies are listed first and those without a positive amount dropped. With 50
    // gems and zeros elsewhere, Reward ends up with one entry, and it may end up empty.
    std::erase_if(Reward, [](const PlayerCurrency& reward) { return reward.Count <= 0; });
}

void ChapterCharacterConfig::Map(JsonMapper& m) {
    m("Chapter", ChapterCharacterAddress.Chapter);
    m("Character", ChapterCharacterAddress.Character);
    MAP_FIELDS(m, Name, Icon);
}

void AltLocationConfig::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    m("Chapter", Address.Chapter);
    // The table calls a location "Task"; what the code calls a task is a subtask there.
    m("Task", Address.Location);
    MAP_FIELDS(m, ID, Name, Description, Icon, BackgroundImage, Type);
    // Always exactly one entry, even when the amount is 0, unlike a chapter's Reward.
    Reward = {CellAmount(m, "RewardCoins", CurrencyType::Coins)};
}

void AltTaskConfig::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    Address.Map(m);
    MAP_FIELDS(m, Name, Description, Order, Type, Obligation);
    // Takes the location from Address, which must therefore be mapped first. The cell names only
    // the task, so a requirement cannot point to another location.
    Requirement = {Address.LocationAddress, CellText(m, "ReqSubTask")};
    Cost = {CellAmount(m, "CostToken", CurrencyType::BuildToken)};
    Reward = {CellAmount(m, "RewardFame", CurrencyType::Fame)};
    // The whole cell counts as one name here; it is not split at commas as a chapter's
    // DefaultAnimatorParams is.
    AnimatorParam = AnimatorParamExtensions::ToAnimatorParams({CellText(m, "AnimatorParams")});
    Icon = CellText(m, "Icon");
    SceneIcon = CellText(m, "SceneIcon");

    // Equal bounds mean that there is no choice: 3 and 3 make OffersChoice false, 1 and 3 make it
    // true.
    m("OptionStart", DecorSetup.OptionStart);
    m("OptionEnd", DecorSetup.OptionEnd);
    // Filled by position, so the values must keep the order of DecorAssetSetup's fields. SceneIcon
    // is the task's own field and has to be read before this.
    DecorSetup.Assets = {CellText(m, "Button"), SceneIcon, CellText(m, "ShopIconBase"), CellList<StringHash>(m, "Slot"),
                         CellList<StringHash>(m, "DecorBase")};
}

void AltTaskDecorZoomIn::Map(JsonMapper& m) {
    Address.Map(m);
    m.ReadOnly("ZoomOffsetX", Config.Offset.X);
    m.ReadOnly("ZoomOffsetY", Config.Offset.Y);
    m.ReadOnly("ZoomOffset", Config.ZoomOffset);
}
