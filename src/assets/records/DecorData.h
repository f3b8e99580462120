/*
 * Plain values that name a decoration slot, what it holds and what is needed to show it, each
 * nested in the next. They compare field by field, and those meant as keys also give a hash, which
 * the `std::hash` specializations at the end pass on to unordered containers.
 */
#pragma once

#include "core/math/Hashing.h"
#include "data/records/TaskAddress.h"

/// One decoration slot of a location.
struct DecorAddress {
    ::LocationAddress LocationAddress;
    StringHash Slot;

    bool operator==(const DecorAddress&) const = default;
    // Must use only fields that `operator==` compares, or equal addresses could land in different
    // buckets.
    int GetHashCode() const {
        return Hashing::OfFields(LocationAddress.Chapter, LocationAddress.Location, Slot.Hashcode());
    }
};

/// What a slot holds.
struct DecorData {
    DecorAddress Address;
    /// The option.
    int DecorationID = 0;
    // Counts in the comparison, so a slot that breaks or is mended no longer equals its earlier
    // value.
    bool Broken = false;

    bool operator==(const DecorData&) const = default;
};

/// All that it takes to show a slot.
struct DecorViewSetting {
    DecorData Data;
    StringHash UriBase;
    StringHash ShopIconBase;

    bool operator==(const DecorViewSetting&) const = default;
};

/// One option of one decoration, for finding its name.
struct DecorResourceItem {
    StringHash BaseAddress;
    int Option = 0;

    bool operator==(const DecorResourceItem&) const = default;
    int GetHashCode() const { return Hashing::OfFields(BaseAddress.Hashcode(), Option); }
};

struct DecorationType {
    StringHash Uri;

    bool operator==(const DecorationType&) const = default;
    int GetHashCode() const { return Uri.Hashcode(); }
};

struct DecorationSlot {
    int Slot = 0;
    int DecorationID = 0;

    bool operator==(const DecorationSlot&) const = default;
    int GetHashCode() const { return Hashing::OfFields(Slot, DecorationID); }
};

// A specialization has to stand before the first container that uses it, so keep it beside its
// type.
template <>
struct std::hash<DecorAddress> : Hashing::ByHashCode {};
template <>
struct std::hash<DecorResourceItem> : Hashing::ByHashCode {};
template <>
struct std::hash<DecorationType> : Hashing::ByHashCode {};
template <>
struct std::hash<DecorationSlot> : Hashing::ByHashCode {};
