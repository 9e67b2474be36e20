// engine::ObscuredPrefs: sealed values in their own key space, tamper detection, and the key from the settings asset.
#include <openssl/evp.h>

#include "PrefsTestSupport.h"

using engine::LogLevel;
using engine::ObscuredPrefs;
using engine::PlayerPrefs;
using namespace prefstest;

namespace {

// These statements go to the database directly, past ObscuredPrefs, so tests can look at the
// sealed bytes and replace them.
constexpr const char* SEALED_SQL = "SELECT value FROM obscured_prefs WHERE key = ?1";
constexpr const char* RESEAL_SQL = "INSERT OR REPLACE INTO obscured_prefs (key, value) VALUES (?1, ?2)";

class ObscuredPrefsTest : public StoreTest {
protected:
    // The raw connection is a temporary that lasts just for this one read.
    std::string SealedBytes(const std::string& key) { return RawDb(DbPath()).Blob(SEALED_SQL, key); }
};

TEST_F(ObscuredPrefsTest, EveryTypeSurvivesARestart) {
    ObscuredPrefs::SetInt("gems", -12);
    ObscuredPrefs::SetLong("ticks", 638396640000000000LL);
    ObscuredPrefs::SetFloat("ratio", 0.1f);
    ObscuredPrefs::SetString("record", R"({"Level":9})");
    ObscuredPrefs::SetString("empty", "");
    ObscuredPrefs::SetBool("vip", true);
    // Reopening makes the reads below come from the file and not from values still held in memory.
    Reopen();
    EXPECT_EQ(ObscuredPrefs::GetInt("gems"), -12);
    EXPECT_EQ(ObscuredPrefs::GetLong("ticks"), 638396640000000000LL);
    // Compared exactly on purpose: 0.1f has no exact binary form, so a store that rounded it
    // through short text would be noticed.
    EXPECT_EQ(ObscuredPrefs::GetFloat("ratio"), 0.1f);
    EXPECT_EQ(ObscuredPrefs::GetString("record"), R"({"Level":9})");
    EXPECT_TRUE(ObscuredPrefs::HasKey("empty"));
    // An empty string is a stored value, not a missing one, so the default "d" must not come back.
    EXPECT_EQ(ObscuredPrefs::GetString("empty", "d"), "");
    EXPECT_TRUE(ObscuredPrefs::GetBool("vip"));
    EXPECT_EQ(ObscuredPrefs::GetInt("missing", 5), 5);
    EXPECT_FALSE(ObscuredPrefs::GetBool("missing"));
}

TEST_F(ObscuredPrefsTest, AValueReadAsAnotherTypeAnswersTheDefault) {
    ObscuredPrefs::SetInt("int", 1);
    ObscuredPrefs::SetLong("long", 1);
    ObscuredPrefs::SetBool("bool", true);
    ObscuredPrefs::SetString("string", "1");
    Reopen();
    EXPECT_EQ(ObscuredPrefs::GetLong("int", -1), -1);
    EXPECT_EQ(ObscuredPrefs::GetInt("long", -1), -1);
    EXPECT_EQ(ObscuredPrefs::GetInt("bool", -1), -1);
    // The stored value is 1, which a conversion would turn into true, so getting false shows that
    // the type is checked. Likewise an int is not widened when read as a long.
    EXPECT_FALSE(ObscuredPrefs::GetBool("int", false));
    EXPECT_FLOAT_EQ(ObscuredPrefs::GetFloat("string", -1.0f), -1.0f);
}

TEST_F(ObscuredPrefsTest, ProtectedAndPlainKeysNeverMeet) {
    PlayerPrefs::SetInt("shared", 1);
    ObscuredPrefs::SetInt("shared", 2);
    ObscuredPrefs::SetString("secret", "hunter2-plaintext");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("shared"), 1);
    EXPECT_EQ(ObscuredPrefs::GetInt("shared"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("secret"));
    // The file holds no readable form of the value.
    EXPECT_EQ(ReadFile(DbPath()).find("hunter2"), std::string::npos);
    EXPECT_EQ(SealedBytes("secret").find("hunter2"), std::string::npos);

    // The last part shows that clearing the protected values leaves the plain value under the same
    // name in place.
    ObscuredPrefs::DeleteAll();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("shared"), 1);
    EXPECT_FALSE(ObscuredPrefs::HasKey("shared"));
}

TEST_F(ObscuredPrefsTest, EverySaveSealsUnderAFreshNonce) {
    ObscuredPrefs::SetInt("gems", 10);
    ASSERT_TRUE(ObscuredPrefs::Save());
    std::string first = SealedBytes("gems");
    // Setting the same number again still produces a new seal: the length is unchanged but the
    // bytes differ, so equal values cannot be recognised by comparing rows.
    ObscuredPrefs::SetInt("gems", 10);
    ASSERT_TRUE(ObscuredPrefs::Save());
    std::string second = SealedBytes("gems");
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
}

struct TamperCase {
    const char* name;
    // Rewrites the sealed bytes of "gems" (the database is closed meanwhile).
    std::function<void(RawDb& db, const std::string& sealed)> tamper;
};

class ObscuredTamperTest : public ObscuredPrefsTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(ObscuredTamperTest, ATamperedValueReadsAsTheDefaultAndIsLoggedOnceWithoutItsValue) {
    ObscuredPrefs::SetInt("gems", 777777);
    ObscuredPrefs::SetInt("lives", 5);
    ObscuredPrefs::SetInt("other", 123456);
    // The store is closed before the raw edit and opened after it, so the altered row is what gets
    // read and no value in memory can hide it or be saved over it.
    PlayerPrefs::Close();
    {
        RawDb db(DbPath());
        GetParam().tamper(db, db.Blob(SEALED_SQL, "gems"));
    }
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(ObscuredPrefs::GetInt("gems", -1), -1);
    EXPECT_FALSE(ObscuredPrefs::HasKey("gems"));
    EXPECT_EQ(ObscuredPrefs::GetInt("gems", -1), -1);
    EXPECT_EQ(ObscuredPrefs::GetInt("lives"), 5);  // the others are untouched
    // The damaged key was asked for three times above, yet it is reported once. The message names
    // the key, and the check below makes sure the value does not leak into the log.
    EXPECT_EQ(log.Count(LogLevel::Error, "\"gems\" failed to decrypt or authenticate"), 1);
    EXPECT_FALSE(log.AnyContains("777777"));

    ObscuredPrefs::SetInt("gems", 1);  // writing the key again mends it
    Reopen();
    EXPECT_EQ(ObscuredPrefs::GetInt("gems"), 1);
}

// Works on its own copy and changes the lowest bit of one byte, so the length stays the same. The
// index must lie inside the string.
std::string Flip(std::string bytes, size_t index) {
    bytes[index] = static_cast<char>(bytes[index] ^ 0x01);
    return bytes;
}

// The bit flips reach each part of the sealed bytes, one part per case. The others cut the blob to
// 10 bytes, put an integer where a blob belongs, or move in a blob that is valid under another
// name. All must end in the same way, as a missing value with one error.
INSTANTIATE_TEST_SUITE_P(
    Tamper, ObscuredTamperTest,
    ::testing::Values(
        TamperCase{"CiphertextBit",
                   [](RawDb& db, const std::string& s) { db.SetBlob(RESEAL_SQL, "gems", Flip(s, 14)); }},
        TamperCase{"TagBit",
                   [](RawDb& db, const std::string& s) { db.SetBlob(RESEAL_SQL, "gems", Flip(s, s.size() - 1)); }},
        TamperCase{"NonceBit", [](RawDb& db, const std::string& s) { db.SetBlob(RESEAL_SQL, "gems", Flip(s, 1)); }},
        TamperCase{"FormatByte", [](RawDb& db, const std::string& s) { db.SetBlob(RESEAL_SQL, "gems", Flip(s, 0)); }},
        TamperCase{"Truncated",
                   [](RawDb& db, const std::string& s) { db.SetBlob(RESEAL_SQL, "gems", s.substr(0, 10)); }},
        TamperCase{"PlainInteger", [](RawDb& db, const std::string&) {
                       db.Exec("UPDATE obscured_prefs SET value = 999999 WHERE key = 'gems'");
                   }},
        // A value copied from another key is authentic, but not for this key.
        TamperCase{"MovedFromAnotherKey",
                   [](RawDb& db, const std::string&) {
                       db.SetBlob(RESEAL_SQL, "gems", db.Blob(SEALED_SQL, "other"));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObscuredPrefsTest, AValueSealedUnderAnotherKeyReadsAsMissing) {
    ObscuredPrefs::SetInt("gems", 9);
    PlayerPrefs::Close();
    // Changing the key while the store is closed means the stored row is first read under the
    // wrong one. It is then treated like a damaged value: missing, with one error naming it.
    ASSERT_TRUE(ObscuredPrefs::SetKey(TestKey(99)));
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_FALSE(ObscuredPrefs::HasKey("gems"));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"gems\" failed"), 1);
}

TEST_F(ObscuredPrefsTest, WithoutAKeyValuesStayInMemoryAndStoredOnesAreKept) {
    ObscuredPrefs::SetInt("stored", 1);
    PlayerPrefs::Close();
    ObscuredPrefs::ClearKey();
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_FALSE(ObscuredPrefs::HasKey("stored"));  // cannot be opened without the key

    ObscuredPrefs::SetInt("session", 2);
    // A second write without a key replaces the value in memory, but the log check below still
    // expects a single complaint about the missing key.
    ObscuredPrefs::SetInt("session", 3);
    EXPECT_EQ(ObscuredPrefs::GetInt("session"), 3);
    PlayerPrefs::SetInt("plain", 4);
    EXPECT_TRUE(PlayerPrefs::Save());  // the plain side still saves
    EXPECT_EQ(log.Count(LogLevel::Error, "no encryption key"), 1);
    PlayerPrefs::Close();
    // The session value must not have reached the file, sealed or otherwise.
    EXPECT_TRUE(RawDb(DbPath()).Blob(SEALED_SQL, "session").empty());

    ASSERT_TRUE(ObscuredPrefs::SetKey(TestKey()));
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    // The stored row could not be read earlier, and the save made without a key must not have
    // removed it. With the key back it opens again, while the session value is gone.
    EXPECT_EQ(ObscuredPrefs::GetInt("stored"), 1);
    EXPECT_FALSE(ObscuredPrefs::HasKey("session"));
    EXPECT_EQ(PlayerPrefs::GetInt("plain"), 4);
}

TEST_F(ObscuredPrefsTest, AKeySetAfterOpenOpensTheStoredValuesAndSavesSessionOnes) {
    ObscuredPrefs::SetInt("stored", 1);
    PlayerPrefs::Close();
    ObscuredPrefs::ClearKey();
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    ObscuredPrefs::SetInt("early", 2);
    // The store is already open here. Setting the key must make the stored row readable at once
    // and also let the value written before it be sealed, which the Reopen below confirms.
    ASSERT_TRUE(ObscuredPrefs::SetKey(TestKey()));
    EXPECT_EQ(ObscuredPrefs::GetInt("stored"), 1);
    Reopen();
    EXPECT_EQ(ObscuredPrefs::GetInt("early"), 2);
}

TEST_F(ObscuredPrefsTest, AKeyOfTheWrongLengthIsRefused) {
    std::vector<uint8_t> shortKey(31, 1);
    EXPECT_FALSE(ObscuredPrefs::SetKey(shortKey));
    // A refused key does not leave an earlier one in force: afterwards no key is set at all.
    EXPECT_FALSE(ObscuredPrefs::IsKeySet());
    EXPECT_EQ(log.Count(LogLevel::Error, "must be 32 bytes"), 1);
}

TEST_F(ObscuredPrefsTest, AValueOverTheSizeLimitIsRefused) {
    ObscuredPrefs::SetString("big", "old");
    // One byte over the limit. The write is dropped as a whole, so the earlier value stays.
    ObscuredPrefs::SetString("big", std::string(PlayerPrefs::MAX_VALUE_BYTES + 1, 'x'));
    EXPECT_EQ(ObscuredPrefs::GetString("big"), "old");
    EXPECT_EQ(log.Count(LogLevel::Error, "refused a value"), 1);
}

std::string Base64(const std::vector<uint8_t>& bytes) {
    // Base64 takes 4 characters for each started group of 3 bytes: 32 bytes give 4 * 11 = 44
    // characters, 16 bytes give 24. EVP_EncodeBlock also writes a closing zero byte, which lands
    // on the string's own terminator and is not part of the length it returns.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

struct SettingsCase {
    const char* name;
    std::string text;  // empty: no file at all
    bool loads;
};

class ObscuredSettingsTest : public ObscuredPrefsTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(ObscuredSettingsTest, TheKeyComesFromTheSettingsAssetAndIsNeverLogged) {
    // Starts without a key, so that IsKeySet below reflects this load alone.
    ObscuredPrefs::ClearKey();
    const SettingsCase& c = GetParam();
    std::string path = dir.File("EngineStore.json");
    if (!c.text.empty()) WriteFile(path, c.text);
    EXPECT_EQ(ObscuredPrefs::LoadKeyFromSettings(path), c.loads);
    EXPECT_EQ(ObscuredPrefs::IsKeySet(), c.loads);
    EXPECT_EQ(log.Count(LogLevel::Error, "ObscuredPrefs"), c.loads ? 0 : 1);
    // Searching for the first 12 characters of the encoded key also catches a log line that quotes
    // just part of it.
    EXPECT_FALSE(log.AnyContains(Base64(TestKey(3)).substr(0, 12)));
}

// The failing cases stop at different stages: no file, no JSON, a wrong field name, a wrong type,
// bad characters, a wrong length. The 44 exclamation marks are as long as a real encoded key, so
// length alone does not give them away, and the short key is valid Base64 for just 16 bytes.
INSTANTIATE_TEST_SUITE_P(
    Settings, ObscuredSettingsTest,
    ::testing::Values(SettingsCase{"Valid", R"({"obscuredKey": ")" + Base64(TestKey(3)) + "\"}", true},
                      SettingsCase{"Missing", "", false},
                      SettingsCase{"NotJson", "obscuredKey=" + Base64(TestKey(3)), false},
                      SettingsCase{"NoField", R"({"key": ")" + Base64(TestKey(3)) + "\"}", false},
                      SettingsCase{"NotAString", R"({"obscuredKey": 12})", false},
                      SettingsCase{"NotBase64", R"({"obscuredKey": ")" + std::string(44, '!') + "\"}", false},
                      SettingsCase{"ShortKey",
                                   R"({"obscuredKey": ")" + Base64(std::vector<uint8_t>(16, 3)) + "\"}", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObscuredPrefsTest, TheShippedSettingsAssetHoldsAUsableKey) {
    // Without this a key set earlier could hide an asset that does not load.
    ObscuredPrefs::ClearKey();
    EXPECT_TRUE(ObscuredPrefs::LoadKeyFromSettings(std::string(PLINKORY_SOURCE_DIR) + "/assets/" +
                                                   ObscuredPrefs::SETTINGS_ASSET));
    EXPECT_TRUE(ObscuredPrefs::LoadKeyFromSettings());  // the default path points at the same asset
}

}  // namespace
