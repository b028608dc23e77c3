/*
 * Makes the key and the self-signed certificate with OpenSSL and stores both as PEM files.
 * EnsureCertificate builds everything in memory first and writes only at the end. Own ties each
 * OpenSSL object to its free function and Check turns a failed call into an exception, so an error
 * at any step releases what was made so far.
 */
#include "local_backend/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/random.h"

namespace Vorne::LocalBackend {

namespace {

void Check(bool succeeded) {
  if (!succeeded) throw Exception("Cannot make a certificate.", "CryptographicException");
}

template <class T, class Free>
auto Own(T* pointer, Free free) {
  // Throws on null, so the pointer handed back is never empty.
  Check(pointer);
  return std::unique_ptr<T, Free>(pointer, free);
}

template <class Writer>
void WritePem(const std::string& path, Writer write) {
  const auto buffer = Own(BIO_new(BIO_s_mem()), BIO_free);
  Check(write(buffer.get()));
  char* text;
  // The text belongs to the buffer and is not copied here, so the buffer must live until the file
  // is written.
  const long length = BIO_get_mem_data(buffer.get(), &text);
  WriteFileAtomically(path, {text, size_t(length)});
}

}  // namespace

void EnsureCertificate(const std::string& certificateFile, const std::string& keyFile) {
  // If either file cannot be read, both are made anew, since a certificate carries the public half
  // of its key.
  if (ReadFile(certificateFile) && ReadFile(keyFile)) return;

  // An elliptic-curve key is made in a millisecond, where RSA would hold up the game's first start.
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  X509* x509 = certificate.get();
  // Points into the certificate and must not be freed. The same name is set as subject and then as
  // issuer, which is what makes the certificate self-signed.
  X509_NAME* name = X509_get_subject_name(x509);
  // TLS clients compare the host they connect to with these names, so a host other than these two
  // would not match.
  const auto addresses =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"),
          X509_EXTENSION_free);
  // X509_add_ext copies an extension, so this one and the one above are still freed here.
  // X509_sign comes last because the signature covers all the fields set before it.
  const auto noAuthority = Own(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_basic_constraints, "critical,CA:FALSE"), X509_EXTENSION_free);

  // It is trusted by its file alone, so it is valid whatever the device's clock says.
  Check(X509_set_version(x509, X509_VERSION_3) &&
        ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), FreshSeed()) &&
        ASN1_TIME_set_string_X509(X509_getm_notBefore(x509), "19700101000000Z") &&
        ASN1_TIME_set_string_X509(X509_getm_notAfter(x509), "99991231235959Z") &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Plovaster local backend"), -1, -1,
                                   0) &&
        X509_set_issuer_name(x509, name) && X509_set_pubkey(x509, key.get()) &&
        X509_add_ext(x509, addresses.get(), -1) && X509_add_ext(x509, noAuthority.get(), -1) &&
        X509_sign(x509, key.get(), EVP_sha256()));

  WritePem(keyFile, [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePem(certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, x509); });
}

}  // namespace Vorne::LocalBackend
