#pragma once

#include "data/kinds/ChestType.h"
#include "engine/render/Sprite.h"
#include "ui/views/UIGroupView.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;
class SpriteSheetResourceLoader;
struct ChestSettings;

struct ShopChestItemViewData {
    ChestType ChestType = ChestType::NONE;
    std::string Price;
    std::string EventTitle;
    bool EventActive = false;

    bool operator==(const ShopChestItemViewData&) const = default;
};

/// A bought kind of chest in the shop, with its price. Its buy and info buttons (events of the template) both open
/// the chest's information, with the card's data.
class ShopChestItemView : public UIView<ShopChestItemViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOP_ITEM_CHEST";
    static constexpr const char* EventButtonInfoPressed = "CHEST_INFO";

private:
    void Render() override;

    Inject<ChestSettings> _settings;
    Inject<SpriteSheetResourceLoader> _spriteLoader;
    Child<Label> _price{"Price"};
    Child<Label> _title{"Title"};
    Child<Label> _eventTitle{"EventTitle"};
    Child<Image> _background{"Background"};
};

class ShopChestItemViewGroup : public UIGroupView<ShopChestItemViewData> {};

struct ShopFreeChestViewData {
    std::string Status;
    std::string TimeLeft;
    SpritePtr Background;
    bool EventActive = false;
    std::string EventTitle;
    /// The free chest can be opened now.
    bool Available = false;

    bool operator==(const ShopFreeChestViewData&) const = default;
};

/// The free chest of the day: whether it can be opened, and when it can be again. Its button sends "FREE_ITEM_CHEST".
class ShopFreeChestView : public UIView<ShopFreeChestViewData> {
public:
    static constexpr const char* EventButtonPressed = "FREE_ITEM_CHEST";

private:
    void Render() override;

    Child<Label> _status{"Status"};
    Child<Label> _timeLeft{"TimeLeft"};
    /// The countdown with its clock, hidden while there is none.
    OptionalChild<SceneObject> _timer{"Timer"};
    Child<Label> _eventTitle{"EventTitle"};
    Child<Image> _background{"Background"};
};

struct ShopChestsViewData {
    std::vector<ShopChestItemViewData> ChestsDatas;
    ShopFreeChestViewData FreeChestData;
};

/// The chests of the shop: the three bought kinds and the free chest of the day.
class ShopChestsWindow final : public WiredWindow<class ShopChestsController, ShopChestsViewData> {
    void SetState(const ViewData& state) override;

    Child<ShopChestItemViewGroup> _chestsGroup{"Chests"};
    Child<ShopFreeChestView> _freeChest{"FreeChest"};
};
