#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks (RFC 4648).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

class ZorvBase64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    /// Strict decoding (white space is skipped). False for a bad character, bad padding or a length that is not a
    /// multiple of four; `out` is then untouched.
    static bool TryDecode(std::string_view text, std::vector<uint8_t>& out);
    /// The message of a failed decode (it never quotes the input).
    static constexpr const char* INVALID_MESSAGE =
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.";
};

}  // namespace Zorv
