/*
 * Gives the site a P-256 key and a certificate signed with that same key, both stored as PEM
 * files. EnsureCertificate creates the key, SelfSign builds the certificate around it and SavePem
 * writes each file; a failure that Check sees ends the work with a CError.
 */
#include "site/net/Certificate.h"

#include "site/Error.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace Site {
namespace {

constexpr long SecondsPerDay = 24 * 60 * 60;
constexpr long ValidDays = 3650;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool bSucceeded)
{
    if (!bSucceeded)
        throw CError(ResultCode::StoreFailed, "Cannot make the site's certificate");
}

void AddExtension(X509* pCertificate, int iKind, const std::string& strValue)
{
    X509_EXTENSION* pExtension = X509V3_EXT_conf_nid(nullptr, nullptr, iKind, strValue.c_str());
    // X509_add_ext adds a copy, so the extension is freed here in either case, and before Check
    // can throw.
    const bool bAdded = pExtension && X509_add_ext(pCertificate, pExtension, -1) == 1;
    X509_EXTENSION_free(pExtension);
    Check(bAdded);
}

Certificate SelfSign(EVP_PKEY* pKey, const std::string& strAddress)
{
    Certificate pCertificate(X509_new(), &X509_free);
    X509* pRaw = pCertificate.get();
    Check(pRaw && X509_set_version(pRaw, X509_VERSION_3) && X509_set_pubkey(pRaw, pKey));

    // The shift leaves 63 bits, so the serial fits in eight bytes without a leading zero.
    const quint64 uSerial = QRandomGenerator::system()->generate64() >> 1;
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(pRaw), uSerial);
    // Starting a day back allows for clients whose clocks are slow. The end lies 3650 * 86400 =
    // 315360000 seconds ahead, which fits even a 32-bit long.
    X509_gmtime_adj(X509_getm_notBefore(pRaw), -SecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(pRaw), ValidDays * SecondsPerDay);

    // A name of its own: a client that trusts several sites looks their certificates up by name.
    const std::string strName = "Corvane site " + std::to_string(uSerial);
    X509_NAME* pName = X509_get_subject_name(pRaw);
    Check(X509_NAME_add_entry_by_txt(pName, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(strName.c_str()),
                                     -1, -1, 0));
    X509_set_issuer_name(pRaw, pName);
    // The "IP:" form needs a numeric address; with a host name the extension cannot be made and
    // Check throws.
    AddExtension(pRaw, NID_subject_alt_name, "IP:" + strAddress + ",DNS:localhost");
    AddExtension(pRaw, NID_ext_key_usage, "serverAuth");
    // Signing comes last because the signature covers everything set above. X509_sign returns the
    // signature's length, or 0 on failure.
    Check(X509_sign(pRaw, pKey, EVP_sha256()) > 0);
    return pCertificate;
}

template <class Writer>
void SavePem(const std::string& strPath, Writer write)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> pBuffer(BIO_new(BIO_s_mem()), &BIO_free);
    Check(pBuffer && write(pBuffer.get()) == 1);
    char* pText = nullptr;
    // pText points into the buffer's own memory, so pBuffer must outlive the write below.
    const long iLength = BIO_get_mem_data(pBuffer.get(), &pText);

    QSaveFile file(QString::fromStdString(strPath));
    Check(file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    file.write(pText, iLength);
    Check(file.commit());
}

} // namespace

void EnsureCertificate(const std::string& strCertificatePath, const std::string& strKeyPath,
                       const std::string& strAddress)
{
    // An existing pair is kept unread, so a different address takes effect only once one of the
    // files is gone.
    if (QFile::exists(QString::fromStdString(strCertificatePath)) && QFile::exists(QString::fromStdString(strKeyPath)))
        return;

    const Key pKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    Check(pKey != nullptr);
    const Certificate pCertificate = SelfSign(pKey.get(), strAddress);
    // If neither file existed and the work stops after the key, the certificate is still missing
    // and the next call makes both anew.
    SavePem(strKeyPath, [&](BIO* pBuffer) {
        return PEM_write_bio_PrivateKey(pBuffer, pKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    SavePem(strCertificatePath, [&](BIO* pBuffer) { return PEM_write_bio_X509(pBuffer, pCertificate.get()); });
}

} // namespace Site
