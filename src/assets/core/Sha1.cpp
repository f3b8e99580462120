/*
 * Computes a SHA-1 digest. The text is padded to whole 64-byte blocks, each block is mixed into a
 * state of five words, and the final state is printed as hexadecimal.
 */
#include "assets/core/Sha1.h"

#include "engine/base/Format.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

using Sha1State = std::array<uint32_t, 5>;

uint32_t Sha1Round(size_t round, uint32_t b, uint32_t c, uint32_t d) {
    if (round < 20)
        return ((b & c) | (~b & d)) + 0x5a827999u;
    if (round < 40)
        return (b ^ c ^ d) + 0x6ed9eba1u;
    if (round < 60)
        return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdcu;
    return (b ^ c ^ d) + 0xca62c1d6u;
}

void AbsorbSha1Block(Sha1State& state, std::string_view block) {
    std::array<uint32_t, 80> words{};
    // Bytes go in big-endian order. Without the cast, a byte from 0x80 up could be sign-extended
    // and overwrite the bits already shifted in.
    for (size_t i = 0; i < block.size(); ++i)
        words[i / 4] = words[i / 4] << 8 | static_cast<unsigned char>(block[i]);
    for (size_t i = 16; i < words.size(); ++i)
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);

    Sha1State mixed = state;
    for (size_t i = 0; i < words.size(); ++i) {
        // Copies the old values, since all five are needed while the state is replaced.
        const auto [a, b, c, d, e] = mixed;
        mixed = {std::rotl(a, 5) + Sha1Round(i, b, c, d) + e + words[i], a, std::rotl(b, 30), c, d};
    }
    for (size_t i = 0; i < state.size(); ++i)
        state[i] += mixed[i];
}

} // namespace

std::string Sha1::Sha1Sum(std::string_view text) {
    constexpr size_t BlockSize = 64;
    std::string padded = std::string(text) + '\x80';
    // Zero-fills up to eight bytes short of a block's end. Three bytes of text pad to 56; 56 bytes
    // no longer fit with the marker and length, and pad to 120.
    padded.resize((padded.size() + 8 + BlockSize - 1) / BlockSize * BlockSize - 8);
    // Appends the length in bits, highest byte first: 24 for three bytes of text.
    for (int shift = 56; shift >= 0; shift -= 8)
        padded += static_cast<char>(uint64_t{text.size()} * 8 >> shift);

    Sha1State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    for (size_t start = 0; start < padded.size(); start += BlockSize)
        AbsorbSha1Block(state, std::string_view(padded).substr(start, BlockSize));
    return Format("{:08x}{:08x}{:08x}{:08x}{:08x}", state[0], state[1], state[2], state[3], state[4]);
}
