/*
 * Checks that a device obtains, keeps and protects the secret it shows to the server. One test
 * runs the game against a test server, makes both sides lose the secret, and starts again. Another
 * calls the static sealing functions with fixed keys. The last puts files into the device's
 * folders by hand, reads them through SecretFile, and then looks at the contents and rights that
 * the read left on disk.
 */
#include "net/requests/DeviceSecret.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/profile/MeUserData.h"
#include "engine/system/KeyFolder.h"
#include "engine/system/PersistentFolder.h"
#include "net/requests/SecretFile.h"
#include "server/Backend.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using DeviceSecretTest = UnstartedGameTest;

/// The step from a game and a server that knew no secrets: neither side needs more than the next contact.
TEST_F(DeviceSecretTest, APlayerFromBeforeSecretsIsGivenOneAndKeepsTheirPlayer) {
    Start();
    const std::string user = Get<Library>().Get<MeUserData>()->UserId();
    Give(CurrencyType::Coins, 700);
    const int64_t coins = Balance(CurrencyType::Coins);
    Quit();
    // Both sides lose the secret while the game is stopped: the device its file, the server its
    // rows in devices. The rest of the player's data is left alone, so the next start has to find
    // the same player with no secret to show.
    std::filesystem::remove(Device().Folder() / "Device/secret");
    Device().Server().Backend().Store.Execute("DELETE FROM devices");

    Start();
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->UserId(), user);
    const std::string secret = Get<DeviceSecret>().Value();
    EXPECT_EQ(secret.size(), 64u);
    // A secret that had lived in memory alone would be missing or different after this restart.
    Restart();
    EXPECT_EQ(Get<DeviceSecret>().Value(), secret);
    EXPECT_EQ(Get<Library>().Get<MeUserData>()->UserId(), user);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
    // A refusal along the way could be hidden by a later success, so each recorded exchange has to
    // have a status below 400.
    for (const TestServer::Exchange& exchange : Device().Server().Exchanges())
        EXPECT_LT(exchange.Status, 400) << exchange.Request.Path;
}

TEST(SecretSealTest, ASecretIsSealedWithAes256GcmAndOpensOnlyWithItsKeyWhole) {
    // One string of 32 bytes serves as all three inputs: whole as the key, 16 bytes of it as the
    // text and 12 as the nonce. Passing the nonce in makes the result fixed, so it can be compared
    // as text.
    const std::string zeros(32, '\0');
    // The cipher's published example: a key, a nonce and a block of zeros.
    EXPECT_EQ(SecretFile::Seal(zeros, zeros.substr(0, 16), zeros.substr(0, 12)),
              "sealed2:000000000000000000000000cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");

    const std::string key(32, 'k');
    const std::string sealed = SecretFile::Seal(key, "the secret", "0123456789ab");
    EXPECT_THAT(sealed, testing::Not(testing::HasSubstr("the secret")));
    EXPECT_EQ(SecretFile::Open(key, sealed), "the secret");
    EXPECT_EQ(SecretFile::Open(std::string(32, 'o'), sealed), std::nullopt);
    // The walk starts behind the prefix, at index 8, and changes one character at a time. GCM
    // authenticates what it decrypts, so a change anywhere has to give nullopt and not a slightly
    // different text.
    for (size_t at = std::string_view("sealed2:").size(); at < sealed.size(); ++at) {
        std::string damaged = sealed;
        // An 'a' becomes 'b' and anything else 'a', so the copy differs at each position and still
        // holds a hex digit there.
        damaged[at] = damaged[at] == 'a' ? 'b' : 'a';
        EXPECT_EQ(SecretFile::Open(key, damaged), std::nullopt) << "changed at " << at;
    }
    // Two hex digits are one byte, so this text lacks its last byte.
    EXPECT_EQ(SecretFile::Open(key, sealed.substr(0, sealed.size() - 2)), std::nullopt);
}

using SecretFileTest = GameTest;

/// The rights of a file or folder that anybody but its owner has.
std::filesystem::perms OthersRights(const std::filesystem::path& path) {
    using enum std::filesystem::perms;
    // Mode 0640 gives 0040 here, and 0600 gives none. A missing path has perms::unknown, which
    // sets these bits too, so it cannot pass for one that is closed to others.
    return std::filesystem::status(path).permissions() & (group_all | others_all);
}

TEST_F(SecretFileTest, ASecretSealedTheEarlierWayIsSealedAgainAndKeptFromOtherAccounts) {
    namespace fs = std::filesystem;
    const fs::path keys = Get<KeyFolder>().Path();
    const fs::path folder = Get<PersistentFolder>().PathOf("Device");
    const fs::path key = keys / "install.key", secret = folder / "old";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its rights are changed and it is read.
    std::ofstream(key) << "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    // "the old secret", as the earlier versions sealed it with that key.
    std::ofstream(secret) << "sealed1:30313233343536373839616263646566c55a0c02790faa7c258bd9e75ad6bff179eaf7b46b4d25292"
                             "850a9850469";
    // The rights are widened explicitly, so that the result does not depend on the umask under
    // which the folders and files were made.
    for (const fs::path& path : {keys, folder})
        fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::add);
    for (const fs::path& path : {key, secret})
        fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);

    // The read does two things: it gives the old text, and it rewrites the file in the new form,
    // which the next checks look at.
    EXPECT_EQ(Services().Create<SecretFile>()->Read("Device/old"), "the old secret");
    std::string resealed;
    std::getline(std::ifstream(secret), resealed);
    EXPECT_TRUE(resealed.starts_with("sealed2:")) << resealed;
    std::string rawKey;
    // These are the bytes 0 to 31, the raw form of the digits 00 to 1f in the key file. Opening
    // the new text with them shows that the existing key was used and not replaced.
    for (int byte = 0; byte < 32; ++byte)
        rawKey += static_cast<char>(byte);
    EXPECT_EQ(SecretFile::Open(rawKey, resealed), "the old secret");
    EXPECT_EQ(Services().Create<SecretFile>()->Read("Device/old"), "the old secret");
    for (const fs::path& path : {keys, folder, key, secret})
        EXPECT_EQ(OthersRights(path), fs::perms::none) << path;

    // A secret that cannot be sealed anew, as in a full folder, is still the device's, and is sealed once it can be.
    const fs::path plain = folder / "plain";
    std::ofstream(plain) << "a clear secret";
    // A folder now occupies the name plain.new, which keeps the sealed text from being written;
    // the read must still give the clear one.
    fs::create_directory(folder / "plain.new");
    EXPECT_EQ(Services().Create<SecretFile>()->Read("Device/plain"), "a clear secret");
    fs::remove(folder / "plain.new");
    EXPECT_EQ(Services().Create<SecretFile>()->Read("Device/plain"), "a clear secret");
    std::getline(std::ifstream(plain), resealed);
    EXPECT_TRUE(resealed.starts_with("sealed2:")) << resealed;

    // A new install's key and secrets are the account's from the start.
    fs::remove_all(keys);
    // With both folders gone, Write has to make them again, and a key as well, before it can seal
    // anything.
    fs::remove_all(folder);
    Services().Create<SecretFile>()->Write("Device/new", "a new secret");
    for (const fs::path& path : {keys, folder, keys / "install.key", folder / "new"})
        EXPECT_EQ(OthersRights(path), fs::perms::none) << path;
    EXPECT_EQ(Services().Create<SecretFile>()->Read("Device/new"), "a new secret");
}

} // namespace
