#pragma once

#include <memory>
#include <utility>

/// A member of a window's record that starts out with its object: `SharedViewData<BadgeViewData> Badge{"!", true};`.
template <class T>
struct SharedViewData : std::shared_ptr<T> {
    SharedViewData() : std::shared_ptr<T>(std::make_shared<T>()) {}
    template <class... Args>
        requires std::is_constructible_v<T, Args...>
    explicit SharedViewData(Args... args) : std::shared_ptr<T>(std::make_shared<T>(std::move(args)...)) {}
};
