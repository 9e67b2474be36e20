#pragma once
// Hexadecimal text of fixed-size key material (settings assets give keys and vectors this way).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Zorv {

class ZorvHex {
public:
    ZorvHex() = delete;

    /// Reads exactly 2·N hexadecimal digits (either case) into `out`; false, leaving `out` partly written, for any
    /// other text.
    template <size_t N>
    static bool Decode(std::string_view hex, std::array<uint8_t, N>& out) {
        if (hex.size() != N * 2) return false;
        for (size_t i = 0; i < N; ++i) {
            const int high = Nibble(hex[2 * i]);
            const int low = Nibble(hex[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            out[i] = static_cast<uint8_t>(high * 16 + low);
        }
        return true;
    }

private:
    static int Nibble(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

}  // namespace Zorv
