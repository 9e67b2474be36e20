/*
 * Checks two crypters that read one settings file: AES-256 in CBC mode with Base64 around it, and
 * an XOR over UTF-16 units. The AES routines are first held against a published answer with
 * explicit keys, then used through ZorvCrypter, which completes its key from the settings.
 * Configure sets the folder for the whole process, so a test has to point a crypter at its assets
 * before using it. Failures are expected to return the caller's default and log an error, not to
 * throw.
 */
#include "ZorvLib/Serializers/ZorvCrypter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestScopes.h"
#include "ZorvLib/Serializers/ZorvBase64.h"
#include "ZorvLib/Serializers/ZorvCrypterAES.h"
#include "ZorvLib/Serializers/ZorvCrypterSym.h"

using foundation_test::LogRecorder;
using Zorv::ZorvBase64;
using Zorv::ZorvCrypter;
using Zorv::ZorvCrypterAES;
using Zorv::ZorvCrypterSym;

namespace {

std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    // Two digits make one byte, so "6b" gives 107. An odd last digit is dropped and an empty
    // string gives no bytes, while a pair that doesn't start with a hex digit makes std::stoi
    // throw.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt.
const std::string kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kNistIv = "000102030405060708090a0b0c0d0e0f";
const std::string kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
// Holds the four data blocks only, without a padding block, so the tests compare just the first 64
// bytes of their longer output.
const std::string kNistCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
// The same key with three bytes blanked: the settings' patch puts them back.
const std::string kNistKeyTable = "00" + kNistKey.substr(2, 18) + "00" + kNistKey.substr(22, 40) + "00";

// A settings asset in a fresh folder of its own.
class CrypterAssets {
public:
    explicit CrypterAssets(const std::string& json) {
        // The counter separates the folders made in one process, and the process id those of test
        // runs going on at the same time.
        static int counter = 0;
        dir_ = std::filesystem::path(testing::TempDir()) /
               ("crypter-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "Settings");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before Configure runs. An empty json leaves the folder without a settings file.
        if (!json.empty()) std::ofstream(dir_ / "Settings" / "ZorvCrypterSetting.json") << json;
        ZorvCrypter::Configure(dir_.string());
        ZorvCrypterSym::Configure(dir_.string());
    }
    ~CrypterAssets() {
        // The overload with an error code does not throw, which matters in a destructor. The
        // crypters keep the path of the removed folder until the next Configure.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // The patch values are decimal: 96, 174 and 244 are the bytes 60, ae and f4 that the key table
    // has as 00 at positions 0, 10 and 31. The two symKey parts join to 13 units.
    static std::string NistSettings() {
        return R"({"keyTable":")" + kNistKeyTable + R"(","keyPatch":[{"position":0,"value":96},)"
               R"({"position":10,"value":174},{"position":31,"value":244}],"vector":")" + kNistIv +
               R"(","symKey":"ABCDEFGHI","symKeyPart":"JKLM"})";
    }

private:
    std::filesystem::path dir_;
};

class ZorvCrypterTest : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so each one gets its own folder and a new
    // Configure.
    CrypterAssets assets{CrypterAssets::NistSettings()};
};

}  // namespace

TEST(ZorvCrypterAES, MatchesTheNistCbcAes256KnownAnswer) {
    std::vector<uint8_t> cipher = ZorvCrypterAES::EncryptBytes(Hex(kNistPlain), Hex(kNistKey), Hex(kNistIv));
    // Four blocks of the known answer, then the block of PKCS#7 padding.
    ASSERT_EQ(cipher.size(), 80u);
    // In CBC a block depends only on those before it, so the padding at the end cannot change
    // these four.
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 64), Hex(kNistCipher));
    EXPECT_EQ(ZorvCrypterAES::DecryptBytes(cipher, Hex(kNistKey), Hex(kNistIv)), Hex(kNistPlain));
}

TEST(ZorvCrypterAES, ArgumentsAreCheckedInOrder) {
    std::vector<uint8_t> key = Hex(kNistKey), iv = Hex(kNistIv), none;
    struct Case {
        std::string text;
        std::vector<uint8_t> key, iv;
        const char* parameter;
    };
    // Each row supplies one more usable argument than the row before, so the parameter named in
    // the message shows which check came first.
    const Case cases[] = {{"", none, none, "plainText"}, {"x", none, none, "Key"}, {"x", key, none, "IV"}};
    for (const Case& c : cases) {
        try {
            ZorvCrypterAES::EncryptStringToBytes_Aes(c.text, c.key, c.iv);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << c.parameter;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.parameter), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ZorvCrypterAES::DecryptStringFromBytes_Aes(none, key, iv), std::invalid_argument);
    // 16 bytes would be a valid AES-128 key, but only the 32 bytes of AES-256 are taken.
    EXPECT_THROW(ZorvCrypterAES::EncryptStringToBytes_Aes("x", std::vector<uint8_t>(16), iv), std::invalid_argument);
}

TEST(ZorvCrypterAES, PlaintextByteOrderMarksChooseTheEncoding) {
    std::vector<uint8_t> key = Hex(kNistKey), iv = Hex(kNistIv);
    struct Case {
        std::vector<uint8_t> plain;
        std::string text;
    };
    // The marks select UTF-8, UTF-16 little-endian and UTF-16 big-endian, and are dropped from the
    // text. The fourth row is the surrogate pair D83C DF88, which is U+1F388. With no mark the
    // bytes are read as UTF-8, and a broken sequence becomes U+FFFD. The last literal is split
    // because its b would otherwise be read as a hex digit.
    const Case cases[] = {
        {{0xEF, 0xBB, 0xBF, 'h', 'i'}, "hi"},
        {{0xFF, 0xFE, 'h', 0, 'i', 0}, "hi"},
        {{0xFE, 0xFF, 0, 'h', 0, 'i'}, "hi"},
        {{0xFF, 0xFE, 0x3C, 0xD8, 0x88, 0xDF}, "🎈"},
        {{'a', 0xC3, 'b'}, "a\xEF\xBF\xBD" "b"},
    };
    for (const Case& c : cases) {
        // Encrypts raw bytes, so the mark reaches the decrypter exactly as written in the table.
        auto cipher = ZorvCrypterAES::EncryptBytes(c.plain, key, iv);
        EXPECT_EQ(ZorvCrypterAES::DecryptStringFromBytes_Aes(cipher, key, iv), c.text);
    }
}

TEST_F(ZorvCrypterTest, TheSettingsCompleteTheKey) {
    // The temporary vector lives until the end of this statement, by which time the string has
    // copied its bytes. The explicit length keeps the copy from stopping at a zero byte.
    std::string plain(reinterpret_cast<const char*>(Hex(kNistPlain).data()), 64);
    std::vector<uint8_t> cipher;
    // No Initialize call comes first: Encrypt has to load the settings itself.
    ASSERT_TRUE(ZorvBase64::TryDecode(ZorvCrypter::Encrypt(plain, ""), cipher));
    ASSERT_EQ(cipher.size(), 80u);
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 64), Hex(kNistCipher));
    EXPECT_TRUE(ZorvCrypter::isInitialized);
    EXPECT_EQ(std::vector<uint8_t>(ZorvCrypterAES::key().begin(), ZorvCrypterAES::key().end()), Hex(kNistKey));
    // Completing twice writes the same bytes again.
    EXPECT_TRUE(ZorvCrypter::Initialize());
    EXPECT_EQ(std::vector<uint8_t>(ZorvCrypter::key().begin(), ZorvCrypter::key().end()), Hex(kNistKey));
}

TEST_F(ZorvCrypterTest, CipherTextLengthsFollowTheBlocks) {
    struct Case {
        size_t bytes;
        size_t base64;
    };
    // Padding adds 1 to 16 bytes, and Base64 turns each started group of 3 bytes into 4
    // characters. So 15 bytes become 16 and then 24 characters, 16 become 32 and then 44, and 100
    // become 112 and then 152.
    const Case cases[] = {{1, 24}, {15, 24}, {16, 44}, {31, 44}, {32, 64}, {100, 152}};
    for (const Case& c : cases) {
        std::string cipher = ZorvCrypter::Encrypt(std::string(c.bytes, 'q'), "");
        EXPECT_EQ(cipher.size(), c.base64) << c.bytes;
        EXPECT_EQ(cipher.find_first_of("\r\n"), std::string::npos);
    }
}

TEST_F(ZorvCrypterTest, DecryptOfEncryptGivesTheTextBack) {
    const std::string texts[] = {"a", "device data {\"id\":1}", "Grüße", "🎈🧩 outside the BMP 𝄞", std::string(1000, 'z')};
    for (const std::string& text : texts) {
        std::string cipher = ZorvCrypter::Encrypt(text, "");
        // The default handed to Encrypt is empty, so an empty result would mean that it failed.
        ASSERT_FALSE(cipher.empty());
        EXPECT_EQ(ZorvCrypter::Encrypt(text, ""), cipher) << "fixed key and vector";
        EXPECT_EQ(ZorvCrypter::Decrypt(cipher, "default"), text);
    }
}

// An empty text is no error: both directions hand back the default and log nothing.
TEST_F(ZorvCrypterTest, EmptyTextsGiveTheDefault) {
    LogRecorder log;
    EXPECT_EQ(ZorvCrypter::Encrypt("", "default"), "default");
    EXPECT_EQ(ZorvCrypter::Decrypt("", "default"), "default");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ZorvCrypterTest, BadCipherTextsGiveTheDefaultAndOneError) {
    // Exactly 16 bytes, so the cipher text has two blocks and the second holds nothing but
    // padding.
    std::string good = ZorvCrypter::Encrypt("sixteen bytes!!!", "");
    // Valid Base64, but 20 bytes are not a multiple of the 16-byte block.
    std::string truncated = ZorvBase64::Encode(std::vector<uint8_t>(20, 1));
    std::vector<uint8_t> tampered;
    ASSERT_TRUE(ZorvBase64::TryDecode(good, tampered));
    // One changed bit garbles the whole last block when it is decrypted, and the padding with it.
    // Key and vector are fixed, so the outcome is the same on each run.
    tampered.back() ^= 0x01;
    struct Case {
        std::string cipher;
        std::string message;
    };
    const Case cases[] = {
        {"not base64!", ZorvBase64::INVALID_MESSAGE},
        {"abc", ZorvBase64::INVALID_MESSAGE},
        {"YW=J", ZorvBase64::INVALID_MESSAGE},
        {truncated, "The input data is not a complete block."},
        {ZorvBase64::Encode(tampered), "Padding is invalid and cannot be removed."},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        EXPECT_EQ(ZorvCrypter::Decrypt(c.cipher, "default"), "default") << c.cipher;
        // Comparing with a list of one checks the wording and the number of errors together.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"ZorvCrypter.Decrypt Error : " + c.message}) << c.cipher;
    }
}

TEST_F(ZorvCrypterTest, InitializeLogsAtDebugLevel) {
    LogRecorder log;
    // Set after the recorder is built, because the recorder saves the level it finds and puts that
    // back. The other way round, the debug level would stay on for later tests.
    ZorvLog::loggingLevel = ZorvLog::LEVEL_DEBUG;
    EXPECT_TRUE(ZorvCrypter::Initialize());
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"Initializing the ZorvCrypter"});
}

TEST(ZorvCrypterSettings, MissingOrBrokenSettingsGiveTheDefaultAndNeverLogTheKey) {
    // After the missing file and the broken JSON come a key table and vector that are too short, a
    // patch that fills only one of the three gaps, and a patch that names position 0 twice and
    // position 40, past the last key byte at 31.
    const std::string broken[] = {
        "",  // no file at all
        "{not json",
        R"({"keyTable":"abcd","keyPatch":[],"vector":"00","symKey":"x","symKeyPart":"y"})",
        R"({"keyTable":")" + kNistKeyTable + R"(","keyPatch":[{"position":0,"value":96}],"vector":")" + kNistIv +
            R"(","symKey":"ABCDEFGHI","symKeyPart":"JKLM"})",
        R"({"keyTable":")" + kNistKeyTable + R"(","keyPatch":[{"position":0,"value":96},{"position":0,"value":1},)"
            R"({"position":40,"value":2}],"vector":")" + kNistIv + R"(","symKey":"ABCDEFGHI","symKeyPart":"JKLM"})",
    };
    for (const std::string& json : broken) {
        CrypterAssets assets(json);
        LogRecorder log;
        ZorvLog::loggingLevel = ZorvLog::LEVEL_DEBUG;
        EXPECT_EQ(ZorvCrypter::Encrypt("secret", "default"), "default");
        // 24 characters of valid Base64 that make one whole block, so the failure comes from the
        // settings and not from the shape of the text.
        EXPECT_EQ(ZorvCrypter::Decrypt("AAAAAAAAAAAAAAAAAAAAAA==", "default"), "default");
        EXPECT_FALSE(ZorvCrypter::isInitialized);
        EXPECT_FALSE(log.Errors().empty());
        EXPECT_TRUE(log.Contains("ZorvCrypter.Encrypt Error : "));
        // Looks for eight bytes of the key table instead of all of it, so a message quoting just
        // that part would be caught too.
        EXPECT_FALSE(log.Contains(kNistKeyTable.substr(2, 16)));
        EXPECT_FALSE(log.Contains(kNistIv));
    }
}

TEST(ZorvCrypterSettings, TheShippedSettingsAssetIsUsable) {
    // Uses the real assets folder of the source tree. The test does not know that key, so it can
    // check only that encrypting and decrypting fit together.
    ZorvCrypter::Configure(std::string(PLINKORY_SOURCE_DIR) + "/assets");
    LogRecorder log;
    std::string cipher = ZorvCrypter::Encrypt("support mail block", "");
    EXPECT_FALSE(cipher.empty());
    EXPECT_EQ(ZorvCrypter::Decrypt(cipher, ""), "support mail block");
    EXPECT_TRUE(log.Errors().empty());
    ZorvCrypterSym::Configure(std::string(PLINKORY_SOURCE_DIR) + "/assets");
    EXPECT_EQ(ZorvCrypterSym::Decrypt(ZorvCrypterSym::Encrypt(u"hello")), u"hello");
}

TEST(ZorvCrypterSym, ScramblesCodeUnitsWithTheThirteenUnitKey) {
    CrypterAssets assets(CrypterAssets::NistSettings());
    LogRecorder log;
    ZorvLog::loggingLevel = ZorvLog::LEVEL_DEBUG;
    EXPECT_EQ(ZorvCrypterSym::Encrypt(u""), u"");
    // Even an empty text loads the settings, and the calls so far have logged that just once.
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"Initializing the crypter"});
    const std::u16string texts[] = {u"a", u"hello world, long enough to wrap the key", u"\U0001F388 surrogates"};
    for (const std::u16string& text : texts) {
        std::u16string scrambled = ZorvCrypterSym::Encrypt(text);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(ZorvCrypterSym::Decrypt(scrambled), text);
    }
    // Units equal to the key at their position become 0; the key wraps after 13 units.
    std::u16string same = ZorvCrypterSym::Encrypt(u"ABCDEFGHIJKLMA");
    // The text spells out the 13 key units and then A again, which meets the key's first unit at
    // index 13. A unit XORed with itself is 0, so all 14 vanish.
    EXPECT_EQ(same, std::u16string(14, u'\0'));
    // 0x41 XOR 1 is 0x40.
    EXPECT_EQ(ZorvCrypterSym::Encrypt(u"\x0001")[0], u'A' ^ 1);
}
