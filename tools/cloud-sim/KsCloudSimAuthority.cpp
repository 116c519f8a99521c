/*
 * Makes two P-256 keys and two certificates with OpenSSL and hands them over as PEM bytes and Qt's
 * SSL types. The authority signs itself first, then its key signs the server certificate, which
 * takes issuer name and key identifier from the finished authority. Any step that fails ends the
 * run with an invalid result and OpenSSL's reason. The OpenSSL objects are held by smart pointers,
 * so early returns free them.
 */
#include "KsCloudSimAuthority.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

using namespace Qt::StringLiterals;

namespace {

// Turns an OpenSSL free function into a deleter type without state, so the pointers below need no
// deleter passed at construction.
template<auto release> struct Releaser
{
    template<typename T> void operator()(T *pointer) const { release(pointer); }
};

using Key = std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Releaser<X509_free>>;
using Bio = std::unique_ptr<BIO, Releaser<BIO_free>>;

// Counted from the moment the certificate is made; a simulator that runs for longer than seven
// days presents an expired one.
constexpr long validSeconds = 7L * 24 * 60 * 60;

// Takes the oldest entry from OpenSSL's error queue and removes it there, so a second call would
// give the next entry.
QString lastError(const char *step)
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return u"%1: %2"_s.arg(QLatin1StringView(step), QLatin1StringView(text));
}

Key makeKey()
{
    return Key(EVP_EC_gen("P-256"));
}

bool setName(X509 *certificate, const char *commonName)
{
    // The name still belongs to the certificate: the entry is added in place and nothing is freed
    // here.
    X509_NAME *name = X509_get_subject_name(certificate);
    return X509_NAME_add_entry_by_txt(
               name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(commonName), -1, -1, 0)
        == 1;
}

// The extensions in OpenSSL's configuration syntax, in the context of subject and issuer.
bool addExtensions(X509 *certificate, X509 *issuer, const std::initializer_list<std::pair<int, const char *>> &table)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    for (const auto &[nid, value] : table) {
        X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        if (!extension)
            return false;
        // X509_add_ext stores a copy, so our extension is freed whether or not adding it worked.
        const bool added = X509_add_ext(certificate, extension, -1) == 1;
        X509_EXTENSION_free(extension);
        if (!added)
            return false;
    }
    return true;
}

// Fills in all that both certificates share and leaves issuer, extensions and signature to the
// caller. The public key has to be set here already, because the "hash" key identifier is computed
// from it.
Certificate makeCertificate(EVP_PKEY *subjectKey, const char *commonName, long serial)
{
    Certificate certificate(X509_new());
    // Version numbers count from zero, so 2 means X.509 v3, the version that allows extensions.
    // The start lies 60 seconds back, so that a slightly slow clock does not find the certificate
    // not yet valid.
    if (!certificate || X509_set_version(certificate.get(), 2) != 1
        || ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial) != 1
        || !X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60)
        || !X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validSeconds)
        || X509_set_pubkey(certificate.get(), subjectKey) != 1 || !setName(certificate.get(), commonName))
        return nullptr;
    return certificate;
}

QByteArray pem(X509 *certificate)
{
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), certificate) != 1)
        return {};
    char *data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied before it is released on return.
    return QByteArray(data, length);
}

// No cipher or password is given, so the private key is written unencrypted.
QByteArray pem(EVP_PKEY *key)
{
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    char *data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, length);
}

} // namespace

KsCloudSimAuthority KsCloudSimAuthority::make(QString *error)
{
    const auto failed = [error](const char *step) {
        if (error)
            *error = lastError(step);
        return KsCloudSimAuthority();
    };

    const Key authorityKey = makeKey();
    const Key serverKey = makeKey();
    if (!authorityKey || !serverKey)
        return failed("key");

    const Certificate authority = makeCertificate(authorityKey.get(), "Kesto Cloud Simulator CA", 1);
    // Subject and issuer are the same name, which makes this a self-signed root. With pathlen:0 it
    // may sign end certificates but no further authorities. Signing comes last because the
    // signature covers the issuer and extensions.
    if (!authority || X509_set_issuer_name(authority.get(), X509_get_subject_name(authority.get())) != 1
        || !addExtensions(authority.get(), authority.get(),
            { { NID_basic_constraints, "critical,CA:TRUE,pathlen:0" },
                { NID_key_usage, "critical,keyCertSign,cRLSign" }, { NID_subject_key_identifier, "hash" } })
        || X509_sign(authority.get(), authorityKey.get(), EVP_sha256()) == 0)
        return failed("authority certificate");

    const Certificate server = makeCertificate(serverKey.get(), "127.0.0.1", 2);
    if (!server || X509_set_issuer_name(server.get(), X509_get_subject_name(authority.get())) != 1
        || !addExtensions(server.get(), authority.get(),
            { { NID_basic_constraints, "critical,CA:FALSE" }, { NID_key_usage, "critical,digitalSignature" },
                { NID_ext_key_usage, "serverAuth" }, { NID_subject_alt_name, "IP:127.0.0.1" },
                { NID_authority_key_identifier, "keyid:always" } })
        || X509_sign(server.get(), authorityKey.get(), EVP_sha256()) == 0)
        return failed("server certificate");

    KsCloudSimAuthority made;
    made.authorityPem = pem(authority.get());
    made.serverCertificate = QSslCertificate(pem(server.get()), QSsl::Pem);
    made.serverKey = QSslKey(pem(serverKey.get()), QSsl::Ec, QSsl::Pem);
    // An empty PEM or one that Qt cannot read shows up only here, as a null certificate or key.
    if (!made.isValid())
        return failed("PEM");
    return made;
}
