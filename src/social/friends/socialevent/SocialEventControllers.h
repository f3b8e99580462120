#pragma once

#include "social/friends/socialevent/SocialEventWindows.h"
#include "ui/windows/WiredController.h"

class CurrenciesEvents;
class Json;
class CurrencyAdjustmentService;
class EventService;
class FacebookDataProvider;
class IMessengerShare;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class ShareHandler;
class SocialService;
class UiOrchestrator;

/// The social event: bring new friends through the event's invitations, and then collect a reward every day for a
/// week.
class SocialEventController final : public WiredController<SocialEventWindowViewData> {
public:
    static constexpr int NumDays = 7;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SocialEvent; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void CongratsPressed();
    /// The network's invitation ended; the thank-you popup follows when invites went out.
    void OnInvited(bool sent);

    Inject<Library> _library;
    Inject<SocialService> _social;
    Inject<FacebookDataProvider> _facebook;
    Inject<ShareHandler> _share;
    Inject<IMessengerShare> _messenger;
    Inject<EventService> _eventService;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanic;
    SocialEventWindowViewData _state;
    int _displayProgress = 0;
};

/// The social event's daily reward, collected by closing the popup.
class SocialEventInfoController final : public WiredController<SocialEventInfoWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::SocialEventInfo; }

private:
    void OnWindowBound() override { On("CLOSE", &SocialEventInfoController::Collect); }
    void OnOpen() override;
    void OnClose() override;
    void Collect();

    Inject<Library> _library;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<MainMechanicService> _mainMechanic;
    SocialEventInfoWindowViewData _state;
};

namespace SocialEventRewards {

/// The record's rewards, with coins scaled and reduced.
std::vector<PlayerCurrency> Adjusted(const CurrencyAdjustmentService& adjustment,
                                     const std::vector<PlayerCurrency>& rewards);
/// The telemetry of a claim: {"Type", "Stage", "Coins", "Energy", "ID", and "Chest" when there is one}.
Json Report(const std::vector<PlayerCurrency>& rewards, int stage, int identifier);

} // namespace SocialEventRewards
