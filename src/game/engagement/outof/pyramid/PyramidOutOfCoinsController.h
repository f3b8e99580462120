#pragma once

#include "commerce/actions/GameAction.h"
#include "game/engagement/outof/OutOfItemView.h"
#include "ui/windows/WiredController.h"

#include <string>
#include <vector>

class Label;
class Library;
class OutOfControllerHelper;
class SpecialOfferService;

struct PyramidOutOfCoinsViewData {
    std::vector<OutOfItemViewData> Offers;
    bool SubtitleOn = false;
    std::string Title;
};

///     the ribbon's label "Ribbon/Title", object "Subtitle", an `OutOfItemViewGroup` "Rows"
class PyramidOutOfCoinsWindow final : public WiredWindow<class PyramidOutOfCoinsController, PyramidOutOfCoinsViewData> {
    void SetState(const ViewData& state) override;

    Child<Label> _title{"Ribbon/Title"};
    Child<SceneObject> _subtitle{"Subtitle"};
    Child<OutOfItemViewGroup> _rows{"Rows"};
};

/// The pyramid machine's coin packs, for a spin that the player cannot pay or for its coin button. It closes at once
/// without a pack to sell; every second time it closes it asks for the pyramid's offer.
class PyramidOutOfCoinsController final : public WiredController<PyramidOutOfCoinsViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PyramidOutOfCoins; }
    void Open(const std::any& parameters) override;
    const PyramidOutOfCoinsViewData& State() const { return _state; }

    ::GameAction GameAction;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void Buy(const OutOfItemViewData& row);

    Inject<OutOfControllerHelper> _helper;
    Inject<SpecialOfferService> _offers;
    Inject<Library> _library;
    PyramidOutOfCoinsViewData _state;
    bool _opened = false;
};
