#pragma once
// AES-256 in CBC mode with PKCS#7 padding (FIPS 197, NIST SP 800-38A) over UTF-8 text, through OpenSSL.
// Throws std::invalid_argument for bad arguments and std::runtime_error for failed decryptions; it catches
// nothing itself (ZorvCrypter does).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

class ZorvCrypterAES {
public:
    /// ZorvCrypter's key and initialisation vector.
    static const std::array<uint8_t, 32>& key();
    static const std::array<uint8_t, 16>& vector();

    /// Base64 of EncryptStringToBytes_Aes(plainText, key, vector).
    static std::string Encrypt(std::string_view plainText);
    /// DecryptStringFromBytes_Aes(Base64 decoding of cipherText, key, vector).
    static std::string Decrypt(std::string_view cipherText);

    /// The text as UTF-8 (no byte-order mark), encrypted: 16 x (floor(n / 16) + 1) bytes for n bytes of text.
    static std::vector<uint8_t> EncryptStringToBytes_Aes(std::string_view plainText, std::span<const uint8_t> Key,
                                                         std::span<const uint8_t> IV);
    /// The plaintext read as text: UTF-8 unless a byte-order mark at its start names UTF-16 or UTF-32 (the mark
    /// is dropped); malformed bytes read as U+FFFD.
    static std::string DecryptStringFromBytes_Aes(std::span<const uint8_t> cipherText, std::span<const uint8_t> Key,
                                                  std::span<const uint8_t> IV);

    /// The cipher itself over bytes (padding added / removed).
    static std::vector<uint8_t> EncryptBytes(std::span<const uint8_t> plain, std::span<const uint8_t> Key,
                                             std::span<const uint8_t> IV);
    static std::vector<uint8_t> DecryptBytes(std::span<const uint8_t> cipher, std::span<const uint8_t> Key,
                                             std::span<const uint8_t> IV);
};

}  // namespace Zorv
