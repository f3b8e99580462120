#pragma once

#include "engine/render/Sprite.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;

struct ChestManiaViewViewData {
    std::string Title;
    std::string SubTitle;
    SpritePtr Chest;
    std::string TimeLeft;

    bool operator==(const ChestManiaViewViewData&) const = default;
};

/// The event's texts and the chest that its spins win. Its "Got it" button sends "GOT IT".
class ChestManiaView : public UIView<ChestManiaViewViewData> {
public:
    static constexpr const char* EventButtonPressed = "GOT IT";

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<Label> _timeLeft{"TimeLeft"};
    Child<Image> _chest{"ChestPicture"};
};

struct ChestManiaViewData {
    ChestManiaViewViewData ChestViewData;
    KilnStoreViewData StoreView;
};

/// The chest-mania event: while it runs, spins win a better chest.
class ChestManiaWindow final : public WiredWindow<class ChestManiaController, ChestManiaViewData> {
    void SetState(const ViewData& state) override;

    Child<ChestManiaView> _chestManiaView{"Mania"};
    Child<KilnStoreView> _storeView{"Art"};
};
