/*
 * Encrypts and decrypts with AES-256-CBC through OpenSSL's EVP interface, and adds the Base64 and
 * text steps around it. Encrypt passes the text's bytes to Run and encodes the result; Decrypt
 * decodes Base64, calls Run, then lets ReadText turn the plain bytes into UTF-8. The text calls
 * take key and vector from ZorvCrypter, while the byte-level ones accept them as arguments.
 * Failures leave as exceptions, which ZorvCrypter's own Encrypt and Decrypt catch.
 */
#include "ZorvLib/Serializers/ZorvCrypterAES.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "ZorvLib/Serializers/ZorvBase64.h"
#include "ZorvLib/Serializers/ZorvCrypter.h"

namespace Zorv {
namespace {

// The sizes must be checked here because EVP receives bare pointers and would read 32 and 16 bytes
// whatever the spans hold.
void CheckKeyAndIv(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'Key')");
    if (iv.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'IV')");
    if (key.size() != 32) throw std::invalid_argument("Specified key is not a valid size for this algorithm.");
    if (iv.size() != 16) {
        throw std::invalid_argument(
            "Specified initialization vector (IV) does not match the block size for this algorithm.");
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Does both directions in one pass with EVP's default PKCS#7 padding. Encrypting 5 bytes, the
// update writes 0 and the final step 16; encrypting 16 bytes gives 16 + 16 = 32, since a full last
// block still gains a padding block.
std::vector<uint8_t> Run(bool encrypt, std::span<const uint8_t> input, std::span<const uint8_t> key,
                         std::span<const uint8_t> iv) {
    CheckKeyAndIv(key, iv);
    if (!encrypt && input.size() % 16 != 0) throw std::runtime_error("The input data is not a complete block.");
    // The unique_ptr frees the context on the throwing paths too.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("The cipher could not be set up.");
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("The cipher could not be set up.");
    }
    // Padding adds at most one block of 16 bytes, so this room suffices; the resize below trims it
    // to what was written.
    std::vector<uint8_t> output(input.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        throw std::runtime_error("The cipher failed.");
    }
    int last = 0;
    // When decrypting, the padding is checked and removed here, so a wrong key usually shows up as
    // this failure.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw std::runtime_error(encrypt ? "The cipher failed." : "Padding is invalid and cannot be removed.");
    }
    output.resize(static_cast<size_t>(written + last));
    return output;
}

// Joins byte pairs into UTF-16 units: 41 00 is U+0041 in little-endian order, 00 41 in big-endian.
// An odd last byte becomes one U+FFFD, appended as its UTF-8 bytes.
std::string FromUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bigEndian ? (bytes[i] << 8) | bytes[i + 1] : (bytes[i + 1] << 8) | bytes[i]);
    }
    std::string text = engine::Utf8::FromUtf16(units);
    if (bytes.size() % 2 != 0) text += "\xEF\xBF\xBD";
    return text;
}

// Works like FromUtf16 with four bytes per code point; one to three bytes left over become a
// single U+FFFD, so 6 bytes give one code point and one replacement.
std::string FromUtf32(std::span<const uint8_t> bytes, bool bigEndian) {
    std::u32string cps;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        // The bytes are widened to char32_t before shifting, because a plain uint8_t would promote
        // to signed int and 0x80 or more would not fit after << 24.
        char32_t cp = bigEndian ? (char32_t{bytes[i]} << 24) | (char32_t{bytes[i + 1]} << 16) |
                                      (char32_t{bytes[i + 2]} << 8) | bytes[i + 3]
                                : (char32_t{bytes[i + 3]} << 24) | (char32_t{bytes[i + 2]} << 16) |
                                      (char32_t{bytes[i + 1]} << 8) | bytes[i];
        cps += cp;
    }
    std::string text = engine::Utf8::Encode(cps);
    if (bytes.size() % 4 != 0) text += "\xEF\xBF\xBD";
    return text;
}

// Picks the encoding from a leading byte order mark and drops the mark; without one the bytes are
// taken as UTF-8. A plain text that began with a mark therefore comes back without it.
std::string ReadText(std::span<const uint8_t> bytes) {
    auto startsWith = [&](std::initializer_list<uint8_t> mark) {
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
    };
    // Tested before UTF-16, whose little-endian mark FF FE is a prefix of this one: FF FE 00 00 41
    // 00 00 00 must read as "A", not as three UTF-16 units.
    if (startsWith({0xFF, 0xFE, 0x00, 0x00})) return FromUtf32(bytes.subspan(4), false);
    if (startsWith({0x00, 0x00, 0xFE, 0xFF})) return FromUtf32(bytes.subspan(4), true);
    if (startsWith({0xEF, 0xBB, 0xBF})) bytes = bytes.subspan(3);
    else if (startsWith({0xFF, 0xFE})) return FromUtf16(bytes.subspan(2), false);
    else if (startsWith({0xFE, 0xFF})) return FromUtf16(bytes.subspan(2), true);
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Valid UTF-8 is returned byte for byte; other input is rebuilt from decoded code points.
    if (engine::Utf8::IsValid(raw)) return std::string(raw);
    return engine::Utf8::Encode(engine::Utf8::Decode(raw));
}

}  // namespace

// Hands out the key as it stands in ZorvCrypter, so Initialize must have run for the patched key
// to be used.
const std::array<uint8_t, 32>& ZorvCrypterAES::key() { return ZorvCrypter::key(); }
const std::array<uint8_t, 16>& ZorvCrypterAES::vector() { return ZorvCrypter::vector(); }

std::string ZorvCrypterAES::Encrypt(std::string_view plainText) {
    return ZorvBase64::Encode(EncryptStringToBytes_Aes(plainText, key(), vector()));
}

std::string ZorvCrypterAES::Decrypt(std::string_view cipherText) {
    std::vector<uint8_t> bytes;
    // Blank text decodes successfully to no bytes and is refused later, by the empty check in
    // DecryptStringFromBytes_Aes.
    if (!ZorvBase64::TryDecode(cipherText, bytes)) throw std::invalid_argument(ZorvBase64::INVALID_MESSAGE);
    return DecryptStringFromBytes_Aes(bytes, key(), vector());
}

std::vector<uint8_t> ZorvCrypterAES::EncryptStringToBytes_Aes(std::string_view plainText,
                                                              std::span<const uint8_t> Key,
                                                              std::span<const uint8_t> IV) {
    // ZorvCrypter answers empty text with the default beforehand, so this throw concerns direct
    // callers.
    if (plainText.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'plainText')");
    return EncryptBytes({reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size()}, Key, IV);
}

std::string ZorvCrypterAES::DecryptStringFromBytes_Aes(std::span<const uint8_t> cipherText,
                                                       std::span<const uint8_t> Key, std::span<const uint8_t> IV) {
    if (cipherText.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'cipherText')");
    return ReadText(DecryptBytes(cipherText, Key, IV));
}

std::vector<uint8_t> ZorvCrypterAES::EncryptBytes(std::span<const uint8_t> plain, std::span<const uint8_t> Key,
                                                  std::span<const uint8_t> IV) {
    return Run(true, plain, Key, IV);
}

std::vector<uint8_t> ZorvCrypterAES::DecryptBytes(std::span<const uint8_t> cipher, std::span<const uint8_t> Key,
                                                  std::span<const uint8_t> IV) {
    return Run(false, cipher, Key, IV);
}

}  // namespace Zorv
