#pragma once

#include "data/configs/GameConfigEntry.h"
#include "data/repositories/UnindexedComponentRepository.h"

#include <memory>
#include <utility>

/// The registry of tables that came before the `Library`. No service uses it.
class GameConfigs {
public:
    /// A second entry for one record type is ignored.
    void AddRepository(std::shared_ptr<AnyGameConfigEntry> entry) { _repositories.Add(std::move(entry)); }

    void Load() {
        for (const auto& entry : _repositories)
            entry->Load();
    }

    template <class TValue, class TKey>
    std::shared_ptr<TValue> Get(const TKey& key) {
        const auto entry =
            std::dynamic_pointer_cast<GameConfigEntry<TValue, TKey>>(_repositories.FindByKey(TypeId::Of<TValue>()));
        return entry ? entry->Get(key) : nullptr;
    }

private:
    UnindexedComponentRepository<std::shared_ptr<AnyGameConfigEntry>, TypeId> _repositories{
        &AnyGameConfigEntry::TypeHashCode};
};
