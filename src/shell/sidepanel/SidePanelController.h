#pragma once

#include "commerce/offers/badges/OfferBadges.h"
#include "game/attack/OffenseSignals.h"
#include "shell/sidepanel/SidePanelWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

class ConfigManifestService;
class InviteFriendsService;
class RewardService;
class Library;
class MainMechanicService;
class MultiplierViewDataHelper;
class ShopMultiplierService;
class UiOrchestrator;
struct WheelOfFortuneSettings;

/// Fills the side panel's badges from their features, and leads a tap on one to that feature's window.
class SidePanelController final : public WiredController<SidePanelViewData>, public IInitializable {
public:
    static constexpr const char* EventInvitePressed = "INVITE PRESSED";
    static constexpr const char* EventFbPressed = "FB PRESSED";
    static constexpr float BONUS_INFO_POPUP_TIME = 5;
    static constexpr double BONUS_INFO_POPUP_COOLDOWN_HOURS = 6;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SidePanel; }
    void Initialize() override;
    void OnUpdate() override;
    // TODO(playroom): FreezeBoardGameBadge; CanAutomate and Automate press the board game's badge from a Spinner share
    // of 0.99, with rolls, while that event is active and not locked

    void UpdateAllStates();
    /// The same, with every event badge's progress starting afresh.
    void ReinitializeEventProgress();

    /// `fill` writes the badge's data, and answers whether it shows.
    template <class TViewData, class Getter>
    static void SetStateData(const BadgeSlot<TViewData>& slot, Getter fill) {
        slot->Disabled = !fill(slot->ViewData);
        slot->Dirtied.Invoke();
    }

    /// Set by a super attack's or super raid's window as it closes; the next fill of their badge clears it.
    bool AnimateClosedBadge = false;

private:
    void OnWindowBound() override;
    void HandOver(OffenseType offense, TournamentActionType type, bool begins);
    void UpdateBonusInfoTimer();
    void UpdateFbButton();
    void UpdateSocialButtons();
    /// The lives that the next invitation pays, from the second time the player ran out of spins.
    bool GetInviteHeader(InviteFriendsBadgeViewData& data) const;
    bool GetFbHeader(SimpleUiButtonViewData& data) const;
    void OpenInvite();
    bool GetHeaderStateMultiplierData(ShopMultiplierViewData& data) const;
    bool InBoardGameGroup() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<class IFacebookLogin> _network;
    Inject<InviteFriendsService> _invites;
    Inject<RewardService> _rewards;
    Inject<ShopMultiplierService> _multipliers;
    Inject<WheelOfFortuneSettings> _wheelSettings;
    Inject<MultiplierViewDataHelper> _multiplierHelper;

    SidePanelViewData _headerState;
    OfferBadges _offerBadges;
    bool _reinitializeProgress = false;
    /// Empty while no tournament shows its bonus bubble.
    std::optional<float> _timeLeftForBonusPopup;
    bool _initialized = false;
};
