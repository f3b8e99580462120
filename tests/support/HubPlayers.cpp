/*
 * Writes players, devices and team rows by plain SQL, without a request to the server. Add stores
 * the player and its device first and goes on to Seat only for a nonzero team; Seat also works
 * alone, to move a player who already exists.
 */
#include "tests/support/HubPlayers.h"

#include "server/Database.h"
#include "server/Secrets.h"
#include "server/world/World.h"

std::string HubPlayers::Add(server::Database& store, const std::string& userId, const std::string& device,
                            int64_t team) {
    const std::string secret = server::Secrets::Make();
    store.Query("INSERT INTO players (user_id, device_id, ab_groups, created_at) VALUES (?, ?, '[]', 0)",
                {userId, device});
    // The row holds only the secret's fingerprint, so the caller must keep the returned secret.
    store.Query("INSERT INTO devices (device_id, puid, fingerprint, confirmed, issued_at) VALUES (?1, ?1, ?2, 1, 0)",
                {device, server::Secrets::Fingerprint(secret)});
    if (team != 0)
        Seat(store, userId, team);
    return secret;
}

void HubPlayers::Seat(server::Database& store, const std::string& userId, int64_t team) {
    store.Query("INSERT OR IGNORE INTO teams (team_id, name, description, badge, type, tier, region, created_at) "
                "VALUES (?1, 'Team ' || ?1, '', 1, ?2, 0, 'GB', 0)",
                {team, static_cast<int>(server::World::JoinType::Open)});
    // Dropping the former row first makes a second Seat a move, not a second membership.
    store.Query("DELETE FROM team_members WHERE user_id = ?", {userId});
    store.Query("INSERT INTO team_members (user_id, team_id, role, joined_at) VALUES (?, ?, ?, 0)",
                {userId, team, static_cast<int>(server::World::Role::Member)});
}
