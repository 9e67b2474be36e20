#include "support/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace testsupport {
namespace {

constexpr long VALID_SECONDS = 24L * 3600L;

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

}  // namespace

TestCertificate::TestCertificate() {
    key_ = EVP_EC_gen("P-256");
    certificate_ = X509_new();
    if (key_ == nullptr || certificate_ == nullptr) return;
    // X.509 versions count from zero, so 2 means version 3, the one that may carry extensions.
    X509_set_version(certificate_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), static_cast<long>(getpid()));
    // Starting a minute in the past keeps the certificate valid at once.
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), VALID_SECONDS);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate_, name);
    // Its own authority, so that a client can trust it directly; curl checks the address against the SAN.
    bool ok = AddExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE") &&
              AddExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
              X509_sign(certificate_, key_, EVP_sha256()) > 0;
    if (!ok) return;

    std::string pattern = (std::filesystem::temp_directory_path() / "plinkory-cert-XXXXXX").string();
    // mkstemp replaces the X's in place, so from here on pattern holds the real file name.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    std::FILE* file = fdopen(fd, "w");
    if (file == nullptr) {
        close(fd);
        std::remove(pattern.c_str());
        return;
    }
    ok = PEM_write_X509(file, certificate_) == 1;
    std::fclose(file);
    if (ok) {
        // Set only after a successful write, so the destructor deletes just a file that was kept.
        pemPath_ = pattern;
    } else {
        std::remove(pattern.c_str());
    }
}

TestCertificate::~TestCertificate() {
    if (!pemPath_.empty()) std::remove(pemPath_.c_str());
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

}  // namespace testsupport
