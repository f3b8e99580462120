/*
 * Makes random secrets and hashes texts into fingerprints.
 */
#include "server/Secrets.h"

#include "engine/base/Format.h"
#include "engine/base/Sha256.h"

#include <array>
#include <cstdint>
#include <random>

namespace server {

std::string Secrets::Make() {
    std::random_device entropy;
    std::string secret;
    // Each draw gives 32 bits, padded to eight digits so that leading zeros are kept.
    for (int word = 0; word < 8; ++word)
        secret += Format("{:08x}", entropy());
    return secret;
}

std::string Secrets::Fingerprint(std::string_view text) {
    return Sha256::Hex(text);
}

} // namespace server
