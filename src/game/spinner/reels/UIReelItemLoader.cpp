/*
 * Finds the picture of a reel symbol in the "ui" bundle. A key passes through three steps:
 * GetAddress locates the bundle, SheetOf picks the sheet by spinner type, blur and player group,
 * and GetSpriteName gives the sprite's name within that sheet. The table of names is static, so a
 * changed name holds for every user of the loader.
 */
#include "game/spinner/reels/UIReelItemLoader.h"

#include "assets/game/AssetManifests.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"

REGISTER_SERVICE(UIReelItemLoader);

UIReelItemLoader::UIReelItemLoader() {
    Instance = this;
}

// Returns the live table by reference, which is how UpdateAssetNames can change it. The table is
// built at the first call.
std::map<ReelItemType, std::string>& UIReelItemLoader::AssetNames() {
    using enum ReelItemType;
    // The texts are what FillFromResponse looks for in the sheet, so they follow the sprites'
    // names and not the enum's: CoolFrenzy is looked up as "IceCreamIco".
    static std::map<ReelItemType, std::string> names = {
        {Attack, "Attack"},
        {Coin, "Coin"},
        {CoinXl, "CoinXl"},
        {Raid, "Raid"},
        {Shield, "Shield"},
        {Spin, "Spin"},
        {DoubleAttack, "DoubleAttack"},
        // The double raid shows the raid's picture.
        {DoubleRaid, "Raid"},
        {Sunny, "Sunny"},
        {Sport, "Sport"},
        {Music, "Music"},
        {Motor, "Motor"},
        {Pumpkin, "Pumkin"},
        {NewYears, "NewYear"},
        {Christmas, "Christmas"},
        {EpicChest, "BRONZE"},
        {Diamond, "Ico_Diamonds"},
        {Heart, "Ico_Hearts"},
        {Spade, "Ico_Spade"},
        {Cleo, "Ico_Cleo"},
        {BonusWheel, "Ico_Bonus"},
        {None, "None"},
        {SmallCoin1, "SmallCoin_1"},
        {SmallCoin2, "SmallCoin_2"},
        {SmallCoin3, "SmallCoin_3"},
        {LargeCoin1, "LargeCoin_1"},
        {LargeCoin2, "LargeCoin_2"},
        {LargeCoin3, "LargeCoin_3"},
        {CandyRush, "CandyRushIco"},
        {CoolFrenzy, "IceCreamIco"},
        {DreamVacation, "SeaStarIco"},
        {GemCollector, "GemIco"},
        {RoadTrip, "RoadTripIco"},
        {RockNRoll, "RnRIco"},
        {TripShot, "TripShotIco"},
        {WalkOfFame, "FameIcn"},
        {CelebrityMansions, "MansionIcn"},
        {PaparazziFinds, "PaparazziIcn"},
        {Sphinx, "Ico_Eye"},
        {Mummy, "Ico_Tutanhomon"},
    };
    return names;
}

void UIReelItemLoader::UpdateAssetNames(ReelItemType type, std::string assetName) {
    AssetNames()[type] = std::move(assetName);
}

bool UIReelItemLoader::GetSpriteName(const ReelItem& key, std::string& assetName) {
    const auto found = AssetNames().find(key.Type);
    // On failure assetName keeps what the caller had in it.
    if (found == AssetNames().end())
        return false;
    assetName = found->second;
    return true;
}

std::string UIReelItemLoader::SheetOf(const ReelItem& key) const {
    switch (key.SpinnerType) {
    case SpinnerType::Pyramid: return key.IsBlurred ? "PyramidIcons_Motion" : "PyramidIcons";
    case SpinnerType::Regular:
        // The card dealer's group has one sheet for sharp and blurred alike, so the blur flag
        // makes no difference there.
        if (_configManifest->InGroup("card_dealer"))
            return "CardIcons";
        return key.IsBlurred ? "SlotIcons_Motion" : "SlotIcons";
    default: return "";
    }
}

// The key plays no part here: all pictures come from the same bundle, and the key matters only
// once that bundle is loaded. Without a matching row there is no address.
std::optional<ResourceBundleAddress> UIReelItemLoader::GetAddress(const ReelItem& key) {
    for (const auto& row : _library->GetAll<ResourceBundleAddressUrl>())
        if (row->Address.Uri.Value() == AssetBundleID)
            return AddressIn("content/Android/universal/", true, row->Address);
    return std::nullopt;
}

std::optional<ReelItemAsset> UIReelItemLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                const ReelItem& key) {
    const BundlePtr* bundle = response.As<BundlePtr>();
    // The response may hold no bundle at all, or a bundle pointer that is empty; both count as a
    // failed load.
    if (!bundle || !*bundle)
        return std::nullopt;
    const BundleAsset* sheet = (*bundle)->Find(AssetKind::Atlas, SheetOf(key));
    std::string name;
    if (!sheet || sheet->Members.empty() || !GetSpriteName(key, name))
        return std::nullopt;
    // For example, a blurred DoubleRaid on the regular spinner, outside the card dealer's group,
    // is the sprite "Raid" in the sheet "SlotIcons_Motion".
    const BundleAsset* sprite = sheet->FindMember(AssetKind::Sprite, name);
    return sprite ? std::optional(ReelItemAsset{key, sprite->Picture}) : std::nullopt;
}
