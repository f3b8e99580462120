#pragma once

#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class CommerceService;
class ConfigManifestService;
class FacebookDataProvider;
class Library;
class PopupHistoryService;
class UiOrchestrator;

struct MegaRewardViewData {
    std::string EventId;
    bool Disabled = false;

    bool operator==(const MegaRewardViewData&) const = default;
};

/// The login button, which sends the event that it was given.
class MegaRewardView final : public UIView<MegaRewardViewData> {
    void OnCreated() override;
    void Render() override {}

    Child<class ButtonDelegate> _button;
};

struct MegaRewardWindowViewData {
    MegaRewardViewData MegaData;
    SimpleUiTextViewData InviteText;
    SimpleUiTextViewData ValueText;
};

class MegaRewardWindow final : public WiredWindow<class MegaRewardController, MegaRewardWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<MegaRewardView> _mega{"Mega"};
    Child<SimpleUiText> _invite{"Benefits"};
    Child<SimpleUiText> _value{"Value"};
};

/// Asks a player who is not logged in to the network to log in, for the login bonus and what else it brings.
class MegaRewardController final : public WiredController<MegaRewardWindowViewData> {
public:
    static constexpr const char* EventLogIn = "MEGA_REWARD";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::MegaReward; }
    /// At most once in 15 minutes; stamps the time whenever it answers true, and opens it when `open` is.
    bool TryShowMegaRewardPopup(bool open);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    std::string ValueText() const;

    Inject<FacebookDataProvider> _facebook;
    Inject<Library> _library;
    Inject<CommerceService> _commerce;
    Inject<PopupHistoryService> _history;
    Inject<ConfigManifestService> _config;
    Inject<UiOrchestrator> _orchestrator;
    InjectOptional<class ISlotMachine> _slotMachine;
    ListenerId _loginDone{};
};
