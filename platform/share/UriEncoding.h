#pragma once
// Percent-encoding of text for an address (RFC 3986): unreserved bytes stay, every other byte becomes %XX.
#include <string>
#include <string_view>

namespace platform {

class UriEncoding {
public:
    UriEncoding() = delete;

    /// `text` with every byte outside the unreserved set (letters, digits, "-._~") and outside `keep` encoded.
    static std::string Encode(std::string_view text, std::string_view keep);
    /// The length of the UTF-8 sequence that starts `text` (1 for a stray byte), so that a cut never splits one.
    static size_t SequenceLength(std::string_view text);
};

}  // namespace platform
