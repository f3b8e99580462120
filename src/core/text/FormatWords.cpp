/*
 * Keeps the live instances in order of creation, so that lookups fall back to the one before when
 * the newest is destroyed.
 */
#include "core/text/FormatWords.h"

#include <vector>

namespace {

constinit std::vector<const FormatWords*> liveFormatWords;

} // namespace

FormatWords::FormatWords(Lookup lookup) : _lookup(std::move(lookup)) {
    liveFormatWords.push_back(this);
}

FormatWords::~FormatWords() {
    std::erase(liveFormatWords, this);
}

std::string FormatWords::Get(std::string_view key) {
    return liveFormatWords.empty() ? std::string(key) : liveFormatWords.back()->_lookup(key);
}
