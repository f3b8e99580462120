#pragma once

#include "ui/windows/WiredController.h"

class InteractionMutex;
class PairtileViewService;

/// Sends a player who wants to build further off to the next level.
class BeatLevelsHypeController : public WiredController<> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BeatLevelsHype; }

private:
    void OnWindowBound() override;
    void Play();

    Inject<InteractionMutex> _mutex;
    Inject<PairtileViewService> _viewService;
};

class BeatLevelsHypeWindow : public WiredWindow<BeatLevelsHypeController> {};
