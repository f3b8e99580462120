#pragma once

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "net/telemetry/EventQueue.h"
#include "platform/share/IMessengerShare.h"
#include "shell/mechanic/ISlotMachine.h"
#include "social/friends/invites/InviteWindows.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/search/SearchPanelComponent.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredController.h"

class MenuController;

/// Who opened an invite window, and whether its code popup opens at once.
struct InviteFriendsControllerData {
    UiBlueprintType OpenedFrom = UiBlueprintType::None;
    bool OpenCodeInvite = false;

    /// A window type, or, from the teams screen, whether to open the code popup.
    static InviteFriendsControllerData Of(const std::any& parameters) {
        if (const auto* opener = std::any_cast<UiBlueprintType>(&parameters))
            return {*opener};
        if (const auto* code = std::any_cast<bool>(&parameters))
            return {UiBlueprintType::Teams, *code};
        return {};
    }
};

/// What the invite windows do alike: the own code and its sharing, the code popup with the search, and closing as
/// the opener asks.
template <class TState>
class InviteControllerBase : public WiredController<TState> {
public:
    static constexpr const char* EventLinkInvite = "LINK_INVITE";
    static constexpr const char* EventShareCode = "SHARE_CODE";
    static constexpr const char* EventCodeInvite = "CODE_INVITE";
    static constexpr const char* EventCloseCodeInvite = "CLOSE_CODE_INVITE";

    void Open(const std::any& parameters) override {
        _opener = InviteFriendsControllerData::Of(parameters);
        WiredController<TState>::Open(parameters);
    }

    void OnUpdate() override {
        _search->UpdateState(_state);
        this->SetState(_state);
    }

protected:
    void BindCodeEvents() {
        this->On(EventLinkInvite, [this] { LinkInvite(); });
        this->On(EventShareCode, [this] { ShareCode(); });
        this->On(EventCodeInvite, [this] { SetCodePopup(true); });
        this->On(EventCloseCodeInvite, [this] { SetCodePopup(false); });
        _search->Bind(*this->Window);
    }

    /// The own code, in the popup and, with `userIdText`, beside the buttons.
    void FillCode(std::string* userIdText) {
        _checkPopups = _opener.OpenedFrom == UiBlueprintType::None;
        const auto me = _library->Get<MeUserData>();
        _state.InviteCodeData.Text = Localize("YourPlayerID", me ? me->UserId() : "");
        if (userIdText)
            *userIdText = _state.InviteCodeData.Text;
        SetCodePopup(_opener.OpenCodeInvite);
    }

    void SetCodePopup(bool open) {
        _state.CodeViewData = EmptyViewViewData(!open);
        _search->SetOpen(open);
    }

    void ShareCode() {
        _checkPopups = false;
        if (const auto stats = _library->Get<GameStats>())
            ++stats->TotalInvites;
        this->_events->Enqueue("shared-user-id-code");
        _share->ShareContent(
            {SocialType::ShareUserCode, Localize("FirebaseShareCodeText") + " " + _state.InviteCodeData.Text});
    }

    void LinkInvite() {
        _checkPopups = false;
        _share->InviteTroughFirebase();
    }

    /// Clears the flow of the popups that opened the window, as every invitation does.
    void StartFacebookInvite() {
        _checkPopups = false;
        _facebook->InviteFriends([this](bool sent) {
            if (sent)
                OnFacebookInviteSent();
        });
    }

    void CloseAsAsked() {
        if (_opener.OpenedFrom == UiBlueprintType::MenuWindow)
            _orchestrator->OpenAndClose(TypeId::Of<MenuController>(), this->ControllerType());
        else
            this->Dismiss();
    }

    void OnClose() override {
        ISlotMachine* slotMachine = _slotMachine.Get();
        if (!slotMachine)
            return;
        if (_checkPopups)
            slotMachine->TryShowOutOfSpinsFlow(false);
        else
            slotMachine->ResetOutOfSpinFlow(false);
    }

    virtual TypeId ControllerType() const = 0;
    /// The network's invites went out.
    virtual void OnFacebookInviteSent() {}
    /// Whether the messenger can share here.
    bool MessengerActive() const { return _messenger->CanShow(); }

    Inject<ShareHandler> _share;
    Inject<FacebookDataProvider> _facebook;
    Inject<IMessengerShare> _messenger;

    Inject<SearchPanelComponent> _search;
    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    InjectOptional<ISlotMachine> _slotMachine;
    InviteFriendsControllerData _opener;
    bool _checkPopups = false;
    TState _state;
};
