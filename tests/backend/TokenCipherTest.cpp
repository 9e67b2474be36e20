// The token cipher and its hashing helpers: the NIST CBC-AES256 vectors through OpenSSL, PKCS#7 padding added and
// checked in full, every bad input answering the caller's default with a line that quotes nothing; the HMAC and
// SHA-256 helpers against their published vectors; the key material from the settings asset only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DravikAPI/API/Utilities/DravikCrypter.h"
#include "DravikAPI/API/Utilities/DravikHasher.h"
#include "DravikAPI/Setting/DravikCrypterSetting.h"
#include "ZorvLib/Serializers/ZorvBase64.h"
#include "ZorvLib/Serializers/ZorvCrypterAES.h"
#include "foundation/TestScopes.h"
#include "support/ParamNames.h"
#include "support/ResetBackendStatics.h"

namespace backend_test {
namespace {

using Zorv::Dravik::API::DravikCrypter;

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

std::string Reseal(const std::string& good, const std::function<void(std::vector<uint8_t>&)>& edit) {
    std::vector<uint8_t> bytes;
    Zorv::ZorvBase64::TryDecode(good, bytes);
    edit(bytes);
    return Zorv::ZorvBase64::Encode(bytes);
}

class TokenCipherTest : public ::testing::Test {
protected:
    TokenCipherTest() { testsupport::ResetBackendStatics(); }
    ~TokenCipherTest() override { testsupport::ResetBackendStatics(); }
    int Errors(const std::string& fragment) const {
        int n = 0;
        for (const auto& text : log.Texts(engine::LogLevel::Error)) n += text.find(fragment) != std::string::npos;
        return n;
    }
    foundation_test::LogRecorder log;
};

TEST_F(TokenCipherTest, MatchesTheNistCbcAes256Vectors) {
    // NIST SP 800-38A, F.2.5 CBC-AES256.Encrypt: four blocks, then PKCS#7 adds a fifth of padding.
    const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17"
        "ad2b417be66c3710");
    const auto expected = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fc"
        "da6c19078c6a9d1b");
    const std::string text(plain.begin(), plain.end());
    const std::vector<uint8_t> sealed = DravikCrypter::EncryptStringToBytes_Aes(text, key, iv);
    ASSERT_EQ(sealed.size(), expected.size() + 16);
    EXPECT_EQ(std::vector<uint8_t>(sealed.begin(), sealed.begin() + 64), expected);
    // The plaintext is no UTF-8: compare the bytes the cipher gives back, before they are read as text.
    EXPECT_EQ(Zorv::ZorvCrypterAES::DecryptBytes(sealed, key, iv), plain);
}

TEST_F(TokenCipherTest, RoundTripsTextAndPadsAWholeBlockOnABoundary) {
    for (const std::string& text : std::vector<std::string>{"{\"GameId\":\"plinkory\"}", "Grüße, 世界 ✓", std::string(32, 'x')}) {
        SCOPED_TRACE(text);
        const std::string sealed = DravikCrypter::Encrypt(text, "default");
        ASSERT_NE(sealed, "default");
        EXPECT_EQ(DravikCrypter::Decrypt(sealed, "default"), text);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(Zorv::ZorvBase64::TryDecode(sealed, bytes));
        EXPECT_EQ(bytes.size(), (text.size() / 16 + 1) * 16);
    }
    EXPECT_EQ(Errors("DravikCrypter"), 0);
}

struct BadCipherText {
    std::string name;
    /// Turns a good sealed text into the bad one.
    std::function<std::string(const std::string&)> spoil;
};

class TokenCipherRefusalTest : public TokenCipherTest, public ::testing::WithParamInterface<BadCipherText> {};

TEST_P(TokenCipherRefusalTest, AnswersTheDefaultAndQuotesNothing) {
    const std::string good = DravikCrypter::Encrypt("a secret token that spans three blocks", "");
    ASSERT_FALSE(good.empty());
    const std::string bad = GetParam().spoil(good);
    EXPECT_EQ(DravikCrypter::Decrypt(bad, "fallback"), "fallback");
    EXPECT_EQ(Errors("DravikCrypter.Decrypt Error : "), 1);
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("a secret token that spans three blocks"), std::string::npos);
        if (!bad.empty()) {
            EXPECT_EQ(entry.text.find(bad), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TokenCipherRefusalTest,
    ::testing::Values(
        BadCipherText{"not base64", [](const std::string&) { return std::string("%%not-base64%%"); }},
        BadCipherText{"partial block",
                      [](const std::string& good) {
                          return Reseal(good, [](auto& b) { b.resize(b.size() > 3 ? b.size() - 3 : 0); });
                      }},
        // A byte flipped in the block before the last flips the last plaintext byte: the padding no longer reads.
        BadCipherText{"padding broken",
                      [](const std::string& good) {
                          return Reseal(good, [](auto& b) {
                              if (b.size() >= 32) b[b.size() - 17] ^= 0x5A;
                          });
                      }}),
    testsupport::CaseName());

TEST_F(TokenCipherTest, EveryPaddingByteIsChecked) {
    // One block whose last byte claims three bytes of padding while the one before it says two; its own padding
    // block cut off, it is all the ciphertext there is. A check of the last byte alone would answer 13 letters.
    const std::string block = std::string(14, 'a') + "\x02\x03";
    const std::string sealed = DravikCrypter::Encrypt(block, "");
    ASSERT_FALSE(sealed.empty());
    const std::string cut = Reseal(sealed, [](auto& b) { b.resize(16); });
    EXPECT_EQ(DravikCrypter::Decrypt(cut, "fallback"), "fallback");
    EXPECT_EQ(Errors("DravikCrypter.Decrypt Error : Padding is invalid"), 1);
}

TEST_F(TokenCipherTest, EmptyTextGivesTheDefaultWithoutALine) {
    EXPECT_EQ(DravikCrypter::Encrypt("", "d1"), "d1");
    EXPECT_EQ(DravikCrypter::Decrypt("", "d2"), "d2");
    EXPECT_TRUE(DravikCrypter::isInitialized());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(TokenCipherTest, TheRawStepsNameTheArgumentTheyRefuse) {
    const std::vector<uint8_t> key(32, 1), iv(16, 2), none;
    auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] { DravikCrypter::EncryptStringToBytes_Aes("", key, iv); }).find("plainText"), std::string::npos);
    EXPECT_NE(message([&] { DravikCrypter::EncryptStringToBytes_Aes("x", none, iv); }).find("Key"), std::string::npos);
    EXPECT_NE(message([&] { DravikCrypter::EncryptStringToBytes_Aes("x", key, none); }).find("IV"), std::string::npos);
    EXPECT_NE(message([&] { DravikCrypter::DecryptStringFromBytes_Aes(none, key, iv); }).find("cipherText"),
              std::string::npos);
}

TEST_F(TokenCipherTest, TheKeyIsCompletedFromTheTablesAndThePatches) {
    Zorv::Dravik::DravikCrypterSetting setting;
    setting.keyTable = std::string(64, '0');
    setting.vectorTable = std::string(32, 'f');
    setting.keyPatch = {{0, 1}, {31, 255}, {7, 16}};
    setting.vectorPatch = {{0, 0}, {15, 32}};
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> vector{};
    std::string error;
    ASSERT_TRUE(setting.Complete(key, vector, error)) << error;
    EXPECT_EQ(key[0], 1);
    EXPECT_EQ(key[7], 16);
    EXPECT_EQ(key[31], 255);
    EXPECT_EQ(key[1], 0);
    EXPECT_EQ(vector[0], 0);
    EXPECT_EQ(vector[15], 32);
    EXPECT_EQ(vector[1], 0xff);

    setting.keyPatch = {{0, 1}, {0, 2}, {7, 16}};
    EXPECT_FALSE(setting.Complete(key, vector, error));
    EXPECT_NE(error.find("keyPatch"), std::string::npos);
    setting.keyPatch = {{0, 1}, {31, 255}, {7, 16}};
    setting.vectorTable = "zz";
    EXPECT_FALSE(setting.Complete(key, vector, error));
    EXPECT_NE(error.find("vectorTable"), std::string::npos);
}

TEST_F(TokenCipherTest, TheHashersMatchTheirPublishedVectors) {
    EXPECT_EQ(DravikHasher::HashAmazon(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // RFC 4231, test case 2.
    const std::string jefe = "Jefe";
    EXPECT_EQ(DravikHasher::HmacAmazon("what do ya want for nothing?",
                                       {reinterpret_cast<const uint8_t*>(jefe.data()), jefe.size()}),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The signing-key example of AWS Signature Version 4.
    const std::vector<uint8_t> signing =
        DravikHasher::GetSignatureKey("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY", "20120215", "us-east-1", "iam");
    EXPECT_EQ(signing, FromHex("f4780e2d9f65fa895f9c67b32ce1baf0b0d8a43505a000a1a9e090d414db404d"));
}

}  // namespace
}  // namespace backend_test
