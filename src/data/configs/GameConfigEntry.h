/*
 * Ties a record type to a keyed repository and to the loader that fills it, behind a base class
 * that lets a registry hold entries of different types. Loading takes rows from `Loader`, wraps
 * each in a shared pointer and gives it to the repository. The constructor leaves `Loader` null,
 * so it must be set before a `Load` that reads rows. One variant shares those same row objects
 * with its owner's containers, and another makes loading do nothing.
 */
#pragma once

#include "data/configs/FileLoadPipeline.h"
#include "data/repositories/ComponentRepository.h"
#include "engine/base/TypeId.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

class AnyGameConfigEntry {
public:
    explicit AnyGameConfigEntry(TypeId type) : TypeHashCode(type) {}
    virtual ~AnyGameConfigEntry() = default;

    virtual void Load() {}

    /// The type of its records.
    const TypeId TypeHashCode;
};

/// A keyed table of `GameConfigs` with the loader that fills it.
template <class TValue, class TKey>
class GameConfigEntry : public AnyGameConfigEntry {
public:
    using Table = ComponentRepository<TValue, TKey>;

    explicit GameConfigEntry(Table::Getter key)
        : AnyGameConfigEntry(TypeId::Of<TValue>()), Repository(std::make_shared<Table>(std::move(key))) {}

    void Load() override { Repository->AddMany(LoadRows()); }
    std::shared_ptr<TValue> Get(const TKey& key) const { return Repository->GetByOwner(key); }

    std::shared_ptr<Table> Repository;
    std::unique_ptr<ILoader<TValue>> Loader;
    std::any BindingKey;

protected:
    // Each record is moved out of the loader's result into its own shared object, so the
    // repository, list and dictionary can all point to one row without copies.
    std::vector<std::shared_ptr<TValue>> LoadRows() const {
        std::vector<std::shared_ptr<TValue>> rows;
        for (TValue& row : Loader->Load())
            rows.push_back(std::make_shared<TValue>(std::move(row)));
        return rows;
    }
};

/// Also hands the rows to a dictionary and a list of its owner's.
template <class TValue, class TKey>
class GameCondfigDictEntry final : public GameConfigEntry<TValue, TKey> {
public:
    using GameConfigEntry<TValue, TKey>::GameConfigEntry;

    /// Throws at a key that the dictionary already has.
    void Load() override {
        const auto rows = this->LoadRows();
        // The list takes all the rows before any key is checked, so it is already filled when a
        // repeated key throws below.
        if (ListGetter) {
            auto& list = ListGetter();
            list.insert(list.end(), rows.begin(), rows.end());
        }
        for (const auto& row : rows) {
            this->Repository->Add(row);
            // Without a dictionary the test stops at the first operand and no key is compared
            // here.
            if (DictionaryGetter && !DictionaryGetter().emplace(this->Repository->KeyGetter(*row), row).second)
                throw std::invalid_argument("A key repeats");
        }
    }

    // Both getters are called during `Load`, so the owner's containers are looked up then; either
    // may be left unset, and its container is skipped.
    std::function<std::unordered_map<TKey, std::shared_ptr<TValue>>&()> DictionaryGetter;
    std::function<std::vector<std::shared_ptr<TValue>>&()> ListGetter;
};

/// An entry whose table is filled by other means.
template <class TValue, class TKey>
class FakeConfigEntry final : public GameConfigEntry<TValue, TKey> {
public:
    using GameConfigEntry<TValue, TKey>::GameConfigEntry;

    void Load() override {}

    std::shared_ptr<ComponentRepository<TValue, TKey>> BindingValue;
};
