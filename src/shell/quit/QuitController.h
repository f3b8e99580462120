/*
 * Declares the quit window and its controller, which gets the data loader to save with and the
 * lifecycle to quit through.
 */
#pragma once

#include "ui/windows/WiredController.h"

class DataLoader;
class Lifecycle;

/// Asks before the player leaves the game.
class QuitController final : public WiredController<> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Quit; }
    void OnWindowBound() override;
    void CloseGame();

    Inject<DataLoader> _dataLoader;
    Inject<Lifecycle> _device;
};

class QuitWindow final : public WiredWindow<QuitController> {};
