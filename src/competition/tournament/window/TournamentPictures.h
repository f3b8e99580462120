#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "shell/kinds/TournamentEnums.h"

/// The main pictures of a tournament theme, from its "uos" object storage. Any of them may be missing.
struct TournamentAssets {
    TournamentThemeType Type = TournamentThemeType::Regular;
    SpritePtr BackgroundBot, BackgroundTop, BaseBackground, PointsIcon, KeyIcon, Board, Header, MainLogo, Ribbon, Bar,
        ProgressBar, InfoHeader, EntryRound, EntryBackground, BonusEventIcon;
    std::shared_ptr<const BundleAsset> ParticleKey, ParticlePoints;
    SpritePtr BonusBarHeader, BonusBarBg;
};

/// The side badge's pictures of a tournament theme, from the same storage.
struct TournamentBadgeAssets {
    TournamentThemeType Type = TournamentThemeType::Regular;
    SpritePtr LockedIcon, Background, BadgeIcon, PlaceIcon, BonusEventIcon;
};

class TournamentAssetLoader final : public TralvoBaseLoader<TournamentAssets, TournamentThemeType> {
public:
    static inline Ref<TournamentAssetLoader> Default;

    TournamentAssetLoader();
    /// A sprite field takes only a sprite, a material field any material; the later of two equal names decides.
    static TournamentAssets Pick(TournamentThemeType type, const BundleAsset& storage);

private:
    std::optional<ResourceBundleAddress> GetAddress(const TournamentThemeType& key) override;
    std::optional<TournamentAssets> FillFromResponse(const IAsyncResourceResponse& response,
                                                     const TournamentThemeType& key) override;
};

class TournamentBadgeLoader final : public TralvoBaseLoader<TournamentBadgeAssets, TournamentThemeType> {
public:
    static inline Ref<TournamentBadgeLoader> Default;

    TournamentBadgeLoader();
    static TournamentBadgeAssets Pick(TournamentThemeType type, const BundleAsset& storage);

private:
    std::optional<ResourceBundleAddress> GetAddress(const TournamentThemeType& key) override;
    std::optional<TournamentBadgeAssets> FillFromResponse(const IAsyncResourceResponse& response,
                                                          const TournamentThemeType& key) override;
};
