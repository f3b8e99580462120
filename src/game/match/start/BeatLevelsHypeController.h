#pragma once

#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class AltTaskService;
class InteractionMutex;
class PairtileViewService;

struct BeatLevelsHypeViewData {
    SimpleUiTextViewData Message;
};

/// Sends a player who wants to build further off to the next level, naming the task that their stars pay for first.
class BeatLevelsHypeController : public WiredController<BeatLevelsHypeViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BeatLevelsHype; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void Play();
    std::string Message() const;

    Inject<InteractionMutex> _mutex;
    Inject<PairtileViewService> _viewService;
    Inject<AltTaskService> _tasks;
};

class BeatLevelsHypeWindow : public WiredWindow<BeatLevelsHypeController, BeatLevelsHypeViewData> {
    void SetState(const ViewData& state) override { _message->SetState(state.Message); }

    Child<SimpleUiText> _message{"Message"};
};
