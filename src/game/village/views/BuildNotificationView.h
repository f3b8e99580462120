#pragma once

#include "ui/views/UIView.h"

#include <cstdint>

class Label;

struct BuildNotificationViewData {
    BuildNotificationViewData() = default;
    BuildNotificationViewData(int64_t amount, bool disabled) : Disabled(disabled), Amount(amount), IsSet(true) {}

    bool Disabled = false;
    int64_t Amount = 0;
    bool IsSet = false;

    bool operator==(const BuildNotificationViewData&) const = default;
};

/// A number badge: how many upgrades the coins pay for, or how many trades the goods allow. Put it on a <Badge>.
class BuildNotificationView final : public UIView<BuildNotificationViewData> {
    void Render() override;
    Child<Label> _notificationText{"Count"};
};
