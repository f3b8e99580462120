#pragma once

#include "data/repositories/CrudCompositeRepository.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

/// A table whose rows also have a unique key, which must not change while the row is stored.
template <IHaveID TValue, class TKey>
class ComponentRepository final : public CrudCompositeRepository<TValue> {
public:
    using Getter = std::function<TKey(const TValue&)>;

    explicit ComponentRepository(Getter key)
        : CrudCompositeRepository<TValue>(Repository::Shape::KeyedList), KeyGetter(std::move(key)) {}

    std::shared_ptr<TValue> GetByOwner(const TKey& key) const {
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? nullptr : (*this)[found->second];
    }

    bool ExistsByOwner(const TKey& key) const { return _byKey.contains(key); }

    const Getter KeyGetter;

private:
    TKey KeyOf(const void* row) const { return KeyGetter(*static_cast<const TValue*>(row)); }
    bool HasKeyOf(const void* row) const override { return ExistsByOwner(KeyOf(row)); }
    void MapKey(const void* row, int index) override { _byKey[KeyOf(row)] = index; }
    void UnmapKey(const void* row) override { _byKey.erase(KeyOf(row)); }

    std::unordered_map<TKey, int> _byKey;
};
