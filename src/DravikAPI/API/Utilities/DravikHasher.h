#pragma once
// SHA-256 and HMAC-SHA256 helpers beside the token cipher, with the signing-key chain of AWS Signature Version 4.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class DravikHasher {
public:
    DravikHasher() = delete;

    /// HMAC-SHA256 of the UTF-8 bytes of `data`.
    static std::vector<uint8_t> HmacSHA256(std::string_view data, std::span<const uint8_t> key);
    static std::vector<uint8_t> HmacSHA256(std::span<const uint8_t> data, std::span<const uint8_t> key);
    /// SHA-256 of the UTF-8 bytes.
    static std::vector<uint8_t> HashSHA256(std::string_view value);
    /// "AWS4" + key, chained over the date stamp, the region, the service and "aws4_request".
    static std::vector<uint8_t> GetSignatureKey(std::string_view key, std::string_view dateStamp,
                                                std::string_view regionName, std::string_view serviceName);
    /// The HMAC and the hash as 64 lower-case hexadecimal digits.
    static std::string HmacAmazon(std::string_view data, std::span<const uint8_t> key);
    static std::string HashAmazon(std::string_view data);

private:
    static std::string Hex(std::span<const uint8_t> bytes);
};
