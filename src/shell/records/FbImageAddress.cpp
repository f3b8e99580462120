/*
 * Hashes picture addresses to match their two equalities: the full one mixes in the user id, the
 * cache's one leaves it out.
 */
#include "shell/records/FbImageAddress.h"

#include "core/math/Hashing.h"
#include "engine/base/Format.h"

namespace {

int HashOf(const std::string& text) {
    return text.empty() ? 0 : Hashing::OfString(text);
}

} // namespace

int FbImageAddress::GetHashCode() const {
    return Hashing::MultiplyXor(Hashing::MultiplyXor(HashOf(UserId), 397, HashOf(FbID)), 397, static_cast<int>(Size));
}

std::string FbImageAddress::ToString() const {
    return Format("{} {}", ::ToString(Size), FbID);
}

// Equal picture ids and sizes must hash alike, so the user id may not be added here.
int FbImageAddressEqualityComparer::GetHashCode(const FbImageAddress& address) {
    const int size = static_cast<int>(address.Size);
    return address.FbID.empty() ? size : Hashing::MultiplyXor(Hashing::OfString(address.FbID), 397, size);
}
