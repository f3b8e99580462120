/*
 * Computes SHA-256 in one go over a padded copy of the text. Digest appends the padding and
 * length, feeds each 64-byte block to Compress, which updates the eight state words in place, and
 * writes those words out as bytes; Hex spells the result.
 */
#include "engine/base/Sha256.h"

#include "engine/base/Format.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr std::array<uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

void Compress(std::array<uint32_t, 8>& state, const unsigned char* block) {
    std::array<uint32_t, 64> w{};
    // Words are read with the highest byte first, whatever the machine's byte order: 61 62 63 80
    // becomes 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t{block[i * 4]} << 24 | uint32_t{block[i * 4 + 1]} << 16 | uint32_t{block[i * 4 + 2]} << 8 |
               uint32_t{block[i * 4 + 3]};
    // Each further word is built from words up to 16 places back, so they must be filled in
    // ascending order.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = state;
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                            RoundConstants[i] + w[i];
        const uint32_t t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The shift runs from h down, so that each variable takes its neighbour's old value; t1
        // and t2 were computed before anything moved.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<uint32_t, 8> added{a, b, c, d, e, f, g, h};
    // The block's result is added to the state it started from, which chains the blocks together:
    // their order matters.
    for (int i = 0; i < 8; ++i)
        state[i] += added[i];
}

} // namespace

std::string Sha256::Digest(std::string_view text) {
    std::array<uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string padded(text);
    // The marker byte is added even when the text already fills a block. Three bytes take the
    // marker, 52 zeros and 8 length bytes: 64. A text of 56 bytes is already too long for one
    // block and grows to 128.
    padded += '\x80';
    while (padded.size() % 64 != 56)
        padded += '\0';
    // Counts the text without its padding, and is written highest byte first.
    const uint64_t bits = uint64_t{text.size()} * 8;
    for (int shift = 56; shift >= 0; shift -= 8)
        padded += static_cast<char>(bits >> shift);
    for (size_t offset = 0; offset < padded.size(); offset += 64)
        Compress(state, reinterpret_cast<const unsigned char*>(padded.data() + offset));

    std::string digest;
    for (const uint32_t word : state)
        for (int shift = 24; shift >= 0; shift -= 8)
            digest += static_cast<char>(word >> shift);
    return digest;
}

std::string Sha256::Hex(std::string_view text) {
    std::string hex;
    // The cast keeps bytes from 0x80 up from being negative where char is signed; two digits for
    // each byte give 64 characters.
    for (const char byte : Digest(text))
        hex += Format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}
