#pragma once

#include "data/repositories/CrudCompositeRepository.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// A table whose rows also have a unique key, which must not change while the row is stored.
///
/// The keys' index is one array probed in line. A slot points at its row rather than holding a copy of the key, and
/// keeps a part of the key's hash, so that a probe reads the keys of few rows.
template <IHaveID TValue, class TKey>
class ComponentRepository final : public CrudCompositeRepository<TValue> {
public:
    using Getter = std::function<TKey(const TValue&)>;

    explicit ComponentRepository(Getter key)
        : CrudCompositeRepository<TValue>(Repository::Shape::KeyedList), KeyGetter(std::move(key)) {}

    std::shared_ptr<TValue> GetByOwner(const TKey& key) const {
        const int index = Find(key);
        return index < 0 ? nullptr : (*this)[index];
    }

    bool ExistsByOwner(const TKey& key) const { return Find(key) >= 0; }

    const Getter KeyGetter;

private:
    struct Slot {
        /// Null for a free slot.
        const void* Row = nullptr;
        int Index = 0;
        uint32_t Hash = 0;
    };

    TKey KeyOf(const void* row) const { return KeyGetter(*static_cast<const TValue*>(row)); }
    static uint32_t HashOf(const TKey& key) { return static_cast<uint32_t>(std::hash<TKey>{}(key)); }
    /// The high bits of a product, so that keys whose hashes are the keys themselves spread too.
    size_t Home(uint32_t hash) const { return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> _shift); }
    size_t Next(size_t slot) const { return (slot + 1) & (_slots.size() - 1); }

    /// The slot of the row with that key, or the free slot where it would go. There must be slots.
    size_t SlotOf(const TKey& key, uint32_t hash) const {
        size_t slot = Home(hash);
        for (; _slots[slot].Row; slot = Next(slot))
            if (_slots[slot].Hash == hash && KeyOf(_slots[slot].Row) == key)
                break;
        return slot;
    }

    /// -1 for none.
    int Find(const TKey& key) const {
        if (_count == 0)
            return -1;
        const Slot& slot = _slots[SlotOf(key, HashOf(key))];
        return slot.Row ? slot.Index : -1;
    }

    bool HasKeyOf(const void* row) const override { return Find(KeyOf(row)) >= 0; }

    void MapKey(const void* row, int index) override {
        if ((_count + 1) * 4 > _slots.size() * 3)
            Grow();
        const TKey key = KeyOf(row);
        const uint32_t hash = HashOf(key);
        Slot& slot = _slots[SlotOf(key, hash)];
        if (!slot.Row)
            ++_count;
        slot = {row, index, hash};
    }

    void UnmapKey(const void* row) override {
        if (_count == 0)
            return;
        const TKey key = KeyOf(row);
        size_t hole = SlotOf(key, HashOf(key));
        if (!_slots[hole].Row)
            return;
        // Each later slot of the run moves back into the hole unless that would put it before its home.
        const size_t mask = _slots.size() - 1;
        for (size_t next = Next(hole); _slots[next].Row; next = Next(next))
            if (((next - Home(_slots[next].Hash)) & mask) >= ((next - hole) & mask)) {
                _slots[hole] = _slots[next];
                hole = next;
            }
        _slots[hole] = {};
        --_count;
    }

    void Grow() {
        std::vector<Slot> taken = std::exchange(_slots, std::vector<Slot>(std::max<size_t>(_slots.size() * 2, 8)));
        _shift = 64 - std::countr_zero(_slots.size());
        for (const Slot& slot : taken)
            if (slot.Row) {
                size_t free = Home(slot.Hash);
                while (_slots[free].Row)
                    free = Next(free);
                _slots[free] = slot;
            }
    }

    /// A power of two of them, at most three quarters taken.
    std::vector<Slot> _slots;
    size_t _count = 0;
    int _shift = 64;
};
