/*
 * Seal encrypts a text with the site's key and Unseal reverses it; both get the key from KeyOf,
 * which creates the key file on first use. A sealed text is the Base64 form of nonce,
 * authentication tag and ciphertext, in that order.
 */
#include "site/group/Sealing.h"

#include "site/Site.h"

#include <QFile>
#include <QSaveFile>

#include <sodium.h>

#include <mutex>

namespace Site {
namespace {

constexpr int NonceSize = crypto_secretbox_NONCEBYTES;
constexpr int Overhead = NonceSize + crypto_secretbox_MACBYTES;

template <class Text>
unsigned char* Bytes(Text& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

QByteArray KeyOf(const CSite& site)
{
    // Without the lock, two threads could each create a key, and what one had sealed would be
    // unreadable under the other's.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (sodium_init() < 0)
        throw CError(ResultCode::StoreFailed, "There is no source of randomness");

    QFile file(QString::fromStdString(site.Info().strFolder + "/secrets.key"));
    if (!file.exists()) {
        QByteArray key(crypto_secretbox_KEYBYTES, 0);
        crypto_secretbox_keygen(Bytes(key));
        QSaveFile newFile(file.fileName());
        // The permissions are set before the key is written, and commit puts the complete file in
        // place in one step. If any of this fails, the size check below throws.
        if (newFile.open(QIODevice::WriteOnly) && newFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            newFile.write(key);
            newFile.commit();
        }
    }
    const QByteArray key = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw CError(ResultCode::StoreFailed, "Cannot read " + file.fileName().toStdString());
    return key;
}

} // namespace

std::string Seal(const CSite& site, const std::string& strSecret)
{
    QByteArray key = KeyOf(site);
    // With a nonce of 24 bytes and a tag of 16, a secret of 8 bytes makes a box of 48 bytes and a
    // text of 64 characters.
    QByteArray box(Overhead + static_cast<int>(strSecret.size()), 0);
    randombytes_buf(box.data(), NonceSize);
    crypto_secretbox_easy(Bytes(box) + NonceSize, reinterpret_cast<const unsigned char*>(strSecret.data()),
                          strSecret.size(), Bytes(box), Bytes(key));
    return box.toBase64().toStdString();
}

std::string Unseal(const CSite& site, const std::string& strSealed)
{
    QByteArray key = KeyOf(site);
    QByteArray box = QByteArray::fromBase64(QByteArray::fromStdString(strSealed));
    std::string strSecret(std::max(0, box.size() - Overhead), 0);
    // A box shorter than the overhead is refused before its parts are addressed. Opening checks
    // the tag, so altered data fails just as a different key does.
    if (box.size() < Overhead
        || crypto_secretbox_open_easy(Bytes(strSecret), Bytes(box) + NonceSize, box.size() - NonceSize, Bytes(box),
                                      Bytes(key))
               != 0)
        throw CError(ResultCode::StoreFailed, "A stored secret does not fit the site's key");
    return strSecret;
}

} // namespace Site
