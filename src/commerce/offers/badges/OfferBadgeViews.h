#pragma once

#include "assets/game/KilnObjectLoader.h"
#include "commerce/offers/SpecialOfferData.h"
#include "commerce/offers/tiered/TieredOffersSettings.h"
#include "commerce/offers/views/NumberedLayouts.h"
#include "shell/history/PopupHistroyInfoBubbleView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

/// The time on a badge, as a member of its view.
class BadgeCountdown {
public:
    /// For every frame; the text changes once a second.
    void Update(DateTime timeEnd);

private:
    Child<Label> _timeLeftText{"Timer"};
    int64_t _lastSecond = -1;
};

struct SpecialOfferButtonData {
    int Identifier = 0;
    /// Follows `SpecialOfferButton::LayoutPath`.
    int BlueprintId = 0;
    DateTime TimeEnd;
    std::string Theme;
    std::shared_ptr<PopupHistroyInfoBubbleViewData> InfoBubbleViewData;
    SpecialOfferData::DisplayType DisplayType{};
    bool operator==(const SpecialOfferButtonData&) const = default;
};

/// A simple offer's badge. It shows its theme's picture if there is one, and hides when its time is up.
class SpecialOfferButton : public UIView<SpecialOfferButtonData>, public KilnObjectLoader::Listener {
public:
    static constexpr const char* EventButtonClicked = "SHOW SPECIAL OFFER";
    static constexpr const char* LayoutPath = "Blueprints/SpecialOfferBadges/SpecialOfferBadge";

    void Render() override;

private:
    void Update() override;
    void OnRetrieved(const KilnObjects& value, const ObjectStorageAddress& key, CacheResult result) override;
    void ShowPicture(const BundleAsset* picture);

    Inject<KilnObjectLoader> _kilnObjectLoader;
    Child<SceneObject> _defaultImage{"Default"};
    Child<Image> _loadedImage{"Loaded"};
    Child<PopupHistroyInfoBubbleView> _infoBubble;
    BadgeCountdown _countdown;
    /// Whose picture was last asked for.
    std::string _theme;
};

struct SpecialOfferButtonViewData {
    SpecialOfferButtonData Badge;
    bool Disabled = false;
    bool operator==(const SpecialOfferButtonViewData&) const = default;
};

/// A place for a badge, which takes the layout that its offer asks for.
class SpecialOfferButtonView : public UIView<SpecialOfferButtonViewData> {
    void Render() override;

    NumberedLayouts<SpecialOfferButton> _badges{SpecialOfferButton::LayoutPath};
};

class SpecialOfferButtonGroupView : public UIGroupView<SpecialOfferButtonViewData> {};

struct SpecialOfferTierBadgeViewData {
    int Identifier = 0;
    TieredOffersTheme Theme;
    DateTime TimeEnd;
    bool operator==(const SpecialOfferTierBadgeViewData&) const = default;
};

class SpecialOfferTierBadgeView : public UIView<SpecialOfferTierBadgeViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOW_SPECIAL_OFFER_TIERED";

    void Render() override;

private:
    void Update() override;

    Child<Image> _iconBackground{"Disc"};
    Child<Label> _title{"Title"};
    BadgeCountdown _countdown;
};

struct OutOfOfferBadgeViewData {
    DateTime TimeEnd;
    bool operator==(const OutOfOfferBadgeViewData&) const = default;
};

/// The badge of the offer for a player who is out of spins, or out of rolls.
class OutOfOfferBadgeView : public UIView<OutOfOfferBadgeViewData> {
    void Render() override {}
    void Update() override;

    BadgeCountdown _countdown;
};
