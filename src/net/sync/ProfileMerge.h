#pragma once

struct ProfileData;

namespace ProfileMerge {

/// The device's profile stays unless the server's is newer, has more purchases, or is further in the building.
bool KeepsLocal(const ProfileData& local, const ProfileData& server);

} // namespace ProfileMerge
