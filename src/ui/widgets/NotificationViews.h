/*
 * Defines the badges and their data, one kind with a text and one with a number. Building a state
 * from arguments marks it as set, while the default constructor leaves it unmarked.
 */
#pragma once

#include "ui/views/ObjectUIView.h"

class Label;

// The badges on buttons; put one on the kit's <Badge>.

struct BubbleNotificationViewData : ObjectViewData {
    BubbleNotificationViewData() = default;
    BubbleNotificationViewData(std::string text, bool disabled)
        : ObjectViewData{disabled}, Text(std::move(text)), IsSet(true) {}

    std::string Text;
    bool IsSet = false;
};

class BubbleNotificationView : public ObjectUIView<BubbleNotificationViewData> {
    void Render() override;
    Child<Label> _notificationText;
};

class ObjectNotificationView : public BubbleNotificationView {};

struct MenuNotificationViewData {
    MenuNotificationViewData() = default;
    MenuNotificationViewData(int amount, bool disabled) : Amount(amount), Disabled(disabled), IsSet(true) {}

    /// 0 shows "!".
    int Amount = 0;
    bool Disabled = false;
    bool IsSet = false;

    // IsSet takes part, so an amount of 0 that was given, with Disabled false, still differs from
    // the default state.
    bool operator==(const MenuNotificationViewData&) const = default;
};

class MenuNotificationView : public UIView<MenuNotificationViewData> {
    void Render() override;
    Child<Label> _notificationText;
};
