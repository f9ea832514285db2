#include "site/user/PasswordHash.h"

#include "site/Error.h"

#include <QByteArray>
#include <sodium.h>

namespace Site {
namespace {

// OWASP's recommendation for Argon2id.
constexpr unsigned long long Passes = 2;
constexpr std::size_t MemoryBytes = 19 << 20;

void InitSodium()
{
    if (sodium_init() < 0)
        throw CError(ResultCode::Failed, "The cryptographic library cannot start");
}

} // namespace

std::string HashSecret(const std::string& strSecret)
{
    InitSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, strSecret.data(), strSecret.size(), Passes, MemoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw CError(ResultCode::Failed, "Not enough memory to hash a password");
    return hash;
}

bool MatchesHash(const std::string& strSecret, const std::string& strHash)
{
    InitSodium();
    return !strHash.empty() && crypto_pwhash_str_verify(strHash.c_str(), strSecret.data(), strSecret.size()) == 0;
}

std::string RandomText(int iBytes)
{
    InitSodium();
    QByteArray bytes(iBytes, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes.toHex().toStdString();
}

} // namespace Site
