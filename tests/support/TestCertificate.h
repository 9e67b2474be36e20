#pragma once
// A throw-away self-signed certificate for 127.0.0.1, made at run time, for loopback servers that speak https. The
// PEM copy on disk is what a client trusts (engine::Http::SetCaBundle); the file goes with the object.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace testsupport {

class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    /// Whether the key, the certificate and its PEM file were all made.
    bool Valid() const { return certificate_ != nullptr && key_ != nullptr && !pemPath_.empty(); }
    X509* Certificate() const { return certificate_; }
    EVP_PKEY* Key() const { return key_; }
    /// The certificate as a PEM file, for the client to trust.
    const std::string& PemPath() const { return pemPath_; }

private:
    X509* certificate_ = nullptr;
    EVP_PKEY* key_ = nullptr;
    std::string pemPath_;
};

}  // namespace testsupport
