#pragma once

#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <string>

class Image;
class Label;

/// One kind of trophy with the number won; grey while none is.
struct TrophyItemViewData {
    /// A sprite's name, as "trophies/trophy_gold".
    std::string Icon;
    int Count = 0;
    bool New = false;
    bool Disabled = false;

    bool operator==(const TrophyItemViewData&) const = default;
};

class TrophyItemView final : public UIView<TrophyItemViewData> {
    void Render() override;
    Child<Image> _icon{"TrophyIcon"};
    Child<SceneObject> _amountArea{"AmountArea"};
    Child<Label> _count{"Count"};
    Child<SceneObject> _newPanel{"New"};
};

class TrophyItemGroup final : public UIGroupView<TrophyItemViewData> {};
