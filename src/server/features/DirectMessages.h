#pragma once

#include <cstdint>
#include <string>

namespace server {

struct Backend;

/// Messages from one player to another, which the receiver hears at once and finds in their rooms later.
namespace DirectMessages {

/// Stores the message and pushes it to the receiver; a scripted receiver may answer. Returns its id.
int64_t Deliver(Backend& backend, const std::string& from, const std::string& to, const std::string& content);
/// The content of a text message, as the game writes it.
std::string TextContent(const std::string& text);
/// The content of a gift of one building-event supply.
std::string SupplyContent(int supplyId, int theme);

} // namespace DirectMessages
} // namespace server
