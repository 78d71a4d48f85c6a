/*
 * Builds a self-signed certificate in memory and offers it in two forms: PEM text for a client's
 * trust list and a server SSL_CTX for a listener. The constructor does all the work; the object
 * owns the OpenSSL handles, so whatever uses Context() must end before it.
 */
#pragma once
// A throw-away TLS identity for a test server: a fresh P-256 key and a self-signed
// certificate whose subject alternative name is the given one ("IP:127.0.0.1",
// "DNS:other.example"). Pem() is what a client trusts.
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <string>

namespace testing_net {

class TlsIdentity {
 public:
  explicit TlsIdentity(const std::string& subjectAltName = "IP:127.0.0.1") {
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
    if (!key_ || !cert_) throw std::runtime_error("TlsIdentity: key or certificate");
    // Version numbers count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
    // Valid from an hour ago, which tolerates a small clock difference, to a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert_), 86400);
    X509_set_pubkey(cert_, key_);
    X509_NAME* name = X509_get_subject_name(cert_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("skymerge test"), -1, -1, 0);
    X509_set_issuer_name(cert_, name);
    AddExtension(NID_subject_alt_name, subjectAltName);
    AddExtension(NID_basic_constraints, "critical,CA:TRUE");
    // Signing comes last because the signature covers the fields and extensions set above.
    X509_sign(cert_, key_, EVP_sha256());

    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert_);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer, so the text is copied before BIO_free.
    pem_.assign(data, static_cast<std::size_t>(size));
    BIO_free(bio);

    ctx_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx_, cert_);
    SSL_CTX_use_PrivateKey(ctx_, key_);
  }
  ~TlsIdentity() {
    SSL_CTX_free(ctx_);
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  // A copy would free the same three handles twice.
  TlsIdentity(const TlsIdentity&) = delete;
  TlsIdentity& operator=(const TlsIdentity&) = delete;

  const std::string& Pem() const { return pem_; }
  SSL_CTX* Context() const { return ctx_; }

 private:
  void AddExtension(int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) throw std::runtime_error("TlsIdentity: extension " + value);
    // X509_add_ext stores a duplicate, so ext must still be freed here.
    X509_add_ext(cert_, ext, -1);
    X509_EXTENSION_free(ext);
  }

  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  SSL_CTX* ctx_ = nullptr;
  std::string pem_;
};

}  // namespace testing_net
