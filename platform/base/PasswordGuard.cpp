#include "base/PasswordGuard.h"

#include "base/File.h"
#include "base/GlobalDataCenter.h"
#include "base/Log.h"
#include "base/Str.h"

#include <QSaveFile>
#include <sodium.h>

#include <array>
#include <mutex>

namespace Common {
namespace {

using Key_t = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
constexpr std::size_t Overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    randombytes_buf(bytes.data(), size);
    return bytes;
}

void StartSodium()
{
    if (sodium_init() < 0)
        qFatal("The system has no source of random numbers.");
}

std::string LoadOrCreateSecret()
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    const std::string path = CGlobalDataCenter::GetInstance()->GetLocalDataDirPath_UTF8() + "/guard.key";
    if (const auto stored = ReadFile(path); stored && stored->size() == crypto_generichash_KEYBYTES)
        return *stored;

    // Stays the same within the process, so that logging in works even when the file cannot be written.
    static const std::string secret = RandomBytes(crypto_generichash_KEYBYTES);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(secret.data(), secret.size()) < 0 || !file.commit())
        KLOG_ERROR("Cannot write %s: remembered passwords will not survive this run.", path.c_str());
    return secret;
}

Key_t DeriveKey(char key)
{
    StartSodium();
    const std::string secret = LoadOrCreateSecret();
    const auto keyByte = static_cast<unsigned char>(key);
    Key_t derived;
    crypto_generichash(derived.data(), derived.size(), &keyByte, 1, Bytes(secret), secret.size());
    return derived;
}

} // namespace

char PasswordGuardTool::GeneralKey(const std::string&)
{
    StartSodium();
    return static_cast<char>('a' + randombytes_uniform('z' - 'a' + 1));
}

char PasswordGuardTool::GeneralKey(const std::vector<std::string>&)
{
    return GeneralKey(std::string());
}

std::string PwdEntryptGuarder::EncryptStr(const std::string& password, char key)
{
    if (password.empty())
        return {};
    const Key_t derived = DeriveKey(key);
    std::string sealed = RandomBytes(crypto_secretbox_NONCEBYTES);
    sealed.resize(Overhead + password.size());
    crypto_secretbox_easy(Bytes(sealed) + crypto_secretbox_NONCEBYTES, Bytes(password), password.size(), Bytes(sealed),
                          derived.data());
    return enBase64(sealed);
}

PwdDetryptGuarder::PwdDetryptGuarder(const std::string& guarded, char key)
{
    const std::string sealed = deBase64(guarded);
    if (sealed.size() <= Overhead)
        return;
    m_strPassword.resize(sealed.size() - Overhead);
    if (crypto_secretbox_open_easy(Bytes(m_strPassword), Bytes(sealed) + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, Bytes(sealed), DeriveKey(key).data()))
        m_strPassword.clear();
}

PwdDetryptGuarder::~PwdDetryptGuarder()
{
    sodium_memzero(m_strPassword.data(), m_strPassword.size());
}

} // namespace Common
