#pragma once

#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/badges/OfferBadgeSlots.h"
#include "engine/di/Service.h"

class ConfigManifestService;
class MainMechanicService;
class UIEventDispatcher;
class UiOrchestrator;
struct SpecialOfferSettings;
struct SpinSettings;
enum class UiBlueprintType;

/// The side panel's part for offers: which get a badge, and what a tap on one opens.
class OfferBadges final : public Owner, public KilnObjectLoader::Listener {
public:
    void Bind(const OfferBadgeSlots& slots, UIEventDispatcher& events);
    void Refresh();

    void SetSpecialOffers();
    void SetTieredSpecialOffers();
    void SetNewbieOffer();
    void SetOutOfSpinsOffer();

private:
    bool InBoardGameGroup() const;
    bool HasSpunEnough() const;
    /// Those that get a badge, the best value first.
    SpecialOfferService::Offers ChooseSpecialOffers();
    /// False while the theme's picture is on its way.
    bool SpecialOfferResourceCanBeShown(const ObjectStorageAddress& picture);
    void OnRetrieved(const KilnObjects& value, const ObjectStorageAddress& key, CacheResult result) override;
    bool HasTimedOut(const SpecialOfferData& tieredOffer);
    std::optional<DateTime> GetNewbieOfferState() const;
    std::optional<DateTime> GetOutOfSpinsOfferState();

    std::shared_ptr<PopupHistroyInfoBubbleViewData> GetSpecialOfferInfoBubbleData() const;
    void UpdateInfoBubble(const PopupHistoryTarget& target);
    void InfoBubbleClosed(const PopupHistoryTarget& target);

    void OpenSpecialOffer(const SpecialOfferButtonData& badge);
    void OpenSpecialOfferTiered(const SpecialOfferTierBadgeViewData& badge);
    void OpenNewbieOffer();
    void OpenOutOfSpinsOffer();
    /// The main mechanic may keep the window for later.
    void OpenFromBadge(UiBlueprintType type, const std::any& parameters);

    Inject<ConfigManifestService> _configManifest;
    Inject<KilnObjectLoader> _loader;
    Inject<Library> _library;
    Inject<MainMechanicService> _mainMechanic;
    Inject<NewbieOfferSettings> _newbieSettings;
    Inject<PopupHistoryService> _history;
    Inject<SignalBus> _signal;
    Inject<SpecialOfferService> _offers;
    Inject<SpecialOfferSettings> _offerSettings;
    Inject<SpinSettings> _spinSettings;
    Inject<TieredOffersSettings> _tieredSettings;
    Inject<UiOrchestrator> _orchestrator;

    OfferBadgeSlots _slots;
};
