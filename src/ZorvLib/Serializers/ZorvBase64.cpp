/*
 * Converts bytes to Base64 text and back by way of a 24-bit number that holds three bytes or four
 * 6-bit digits. Encode looks digits up in kAlphabet, and ValueOf is its inverse for TryDecode, so
 * the two must stay in step.
 */
#include "ZorvLib/Serializers/ZorvBase64.h"

namespace Zorv {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the digit's index in kAlphabet, or -1 for any other character, "=" included; TryDecode
// handles padding before calling this.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string ZorvBase64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes 4D 61 6E make n = 0x4D616E, whose 6-bit groups 19, 22, 5, 46 give "TWFu".
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte left fills two digits, the second padded with zero bits: 4D gives 19 and 16, so
        // "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

bool ZorvBase64::TryDecode(std::string_view text, std::vector<uint8_t>& out) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    }
    // Counted without white space; an empty or blank text passes with length zero and decodes to
    // no bytes.
    if (compact.size() % 4 != 0) return false;
    size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) return false;
    std::vector<uint8_t> bytes;
    bytes.reserve(compact.size() / 4 * 3);
    for (size_t i = 0; i < compact.size(); i += 4) {
        uint32_t n = 0;
        int used = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = compact[i + j];
            if (c == '=') {
                // Padding only at the very end.
                if (i + j < compact.size() - padding) return false;
                // Padding shifts in zero bits, so the real digits keep their places: "TQ==" gives
                // n = 0x4D0000 with used = 2, and only the byte 4D is stored.
                n <<= 6;
                continue;
            }
            int v = ValueOf(c);
            if (v < 0) return false;
            n = (n << 6) | static_cast<uint32_t>(v);
            ++used;
        }
        bytes.push_back(static_cast<uint8_t>(n >> 16));
        if (used >= 3) bytes.push_back(static_cast<uint8_t>((n >> 8) & 0xFF));
        if (used == 4) bytes.push_back(static_cast<uint8_t>(n & 0xFF));
        if (used < 2) return false;
    }
    out = std::move(bytes);
    return true;
}

}  // namespace Zorv
