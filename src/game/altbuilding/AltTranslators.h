#pragma once

#include "assets/core/LoaderTranslator.h"
#include "assets/records/DecorData.h"

struct ModelAnimations {
    enum class AnimationType { None, Home, Raid };

    ::LocationAddress LocationAddress;
    AnimationType Type = AnimationType::None;

    bool operator==(const ModelAnimations&) const = default;
    int GetHashCode() const { return Hashing::OfFields(LocationAddress.Chapter, LocationAddress.Location, Type); }
};

/// One choice for one part of a model.
struct ModelCustomizationSlot {
    LocationAddress Address;
    StringHash Slot;
    int Option = 0;

    bool operator==(const ModelCustomizationSlot&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Address.Chapter, Address.Location, Slot.Hashcode(), Option); }
};

/// The picture of a decoration.
struct AltDecorationAddress {
    StringHash BaseUrl;
    bool Damaged = false;
    int Option = 0;

    static AltDecorationAddress FromViewSettings(const DecorViewSetting& setting) {
        return {setting.UriBase, setting.Data.Broken, setting.Data.DecorationID};
    }

    bool operator==(const AltDecorationAddress&) const = default;
    int GetHashCode() const { return Hashing::OfFields(BaseUrl.Hashcode(), Damaged, Option); }
};

/// A bundle that goes by its plain name.
struct AltStringAddress {
    bool NonEmpty = false;
    std::string Address;

    AltStringAddress() = default;
    explicit AltStringAddress(std::string address) : NonEmpty(true), Address(std::move(address)) {}

    bool operator==(const AltStringAddress&) const = default;
    int GetHashCode() const { return Hashing::OfString(Address); }
};

template <>
struct std::hash<AltStringAddress> : Hashing::ByHashCode {};
template <>
struct std::hash<ModelAnimations> : Hashing::ByHashCode {};
template <>
struct std::hash<ModelCustomizationSlot> : Hashing::ByHashCode {};
template <>
struct std::hash<AltDecorationAddress> : Hashing::ByHashCode {};

// Each of these has a name for every key.

/// "alt_location_3_1"
LOADER_TRANSLATOR(LocationAssetTranslator, LocationAddress);
/// "alt_model_3_2"
LOADER_TRANSLATOR(AltModelTranslator, LocationAddress);
/// "alt_anim_3_2_home"
LOADER_TRANSLATOR(AltModelAnimationTranslator, ModelAnimations);
/// "alt_mat_3_2_Hair_4"
LOADER_TRANSLATOR(AltModelCustomizationTranslator, ModelCustomizationSlot);
/// "alt_dec_sofa_2", "alt_dec_sofa_2_broken"
LOADER_TRANSLATOR(AltDecorTranslatorHq, AltDecorationAddress);
/// "sofa_2", damaged or not
LOADER_TRANSLATOR(AltShopIconTranslator, AltDecorationAddress);
/// The address itself.
LOADER_TRANSLATOR(AltStringTranslatorHq, AltStringAddress);
/// The text key "Decor_sofa_2", which does not translate back.
LOADER_TRANSLATOR(AltDecorNameTranslator, DecorResourceItem);
