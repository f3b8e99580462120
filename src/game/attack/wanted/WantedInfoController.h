#pragma once

#include "shell/players/UserFrameView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

class Label;
class UiOrchestrator;
class UserData;

/// The player a wanted mark is on: their name and picture.
struct WantedInfoPlayerMarkedViewData {
    std::string PlayerName;
    std::string FbID;
    bool Disabled = true;

    bool operator==(const WantedInfoPlayerMarkedViewData&) const = default;
};

class WantedInfoPlayerMarkedView final : public UIView<WantedInfoPlayerMarkedViewData> {
    void Render() override;

    Child<Label> _name{"PlayerName"};
    Child<UserFrameView> _picture;
};

struct WantedInfoViewData {
    EmptyViewViewData DefaultViewData{false};
    WantedInfoPlayerMarkedViewData PlayerMarkedViewData;

    bool operator==(const WantedInfoViewData&) const = default;
};

class WantedInfoView final : public UIView<WantedInfoViewData> {
public:
    static constexpr const char* EventOk = "OK_CLICKED";

private:
    void Render() override;

    Child<EmptyView> _default{"Explanation"};
    Child<WantedInfoPlayerMarkedView> _marked{"Marked"};
};

struct WantedInfoWindowViewData {
    WantedInfoViewData InfoData;
};

class WantedInfoController;

class WantedInfoWindow final : public WiredWindow<WantedInfoController, WantedInfoWindowViewData> {
    void SetState(const ViewData& state) override { _info->SetState(state.InfoData); }

    Child<WantedInfoView> _info;
};

/// What a wanted mark is, in general or on one player. Closing the general explanation leads to the village news.
class WantedInfoController final : public WiredController<WantedInfoWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::WantedInfo; }
    /// A `UserData`, or one derived from it, shows that player; anything else the explanation.
    void Open(const std::any& parameters) override;
    const WantedInfoWindowViewData& Shown() const { return _viewData; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void CloseView();

    Inject<UiOrchestrator> _orchestrator;
    WantedInfoWindowViewData _viewData;
    bool _shouldOpenNews = true;
    std::shared_ptr<UserData> _user;
};
