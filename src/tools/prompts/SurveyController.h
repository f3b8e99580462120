#pragma once

#include "ui/views/UIView.h"
#include "ui/windows/WiredController.h"

class ButtonDelegate;
class IBrowser;
struct BuildInfo;

class SurveyView final : public UIView<EmptyViewData> {
public:
    static constexpr const char* EventSurveyPressed = "TAKE_SURVEY_PRESSED";

private:
    void OnCreated() override;
    void Render() override {}

    OptionalChild<ButtonDelegate> _updateButton;
};

/// Invites the player to a survey on the web, and stays open behind it.
class SurveyController final : public WiredController<> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Survey; }
    void OnWindowBound() override;

    Inject<IBrowser> _browser;
    Inject<BuildInfo> _build;
};

class SurveyWindow final : public WiredWindow<SurveyController> {};
