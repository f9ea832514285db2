/*
 * Draws random codes and secrets from the operating system's generator and checks authenticator
 * codes with liboath. A secret stays Base32 text until FindAuthenticatorStep decodes it for one
 * check. The step number it returns lets the caller refuse a code that was accepted before.
 */
#include "site/account/OneTimeCodes.h"

#include "api/user/AccountRecords.h"

#include <QRandomGenerator>
#include <liboath/oath.h>

#include <cstdlib>
#include <memory>

namespace Site {

namespace {

// Each Base32 character carries 5 bits, so 32 of them decode to 20 whole bytes without padding.
constexpr int SecretLength = 32; // 160 bits
constexpr int AcceptedStepsAround = 1;

std::string MakeRandomText(std::string_view alphabet, int length)
{
    std::string text;
    for (int i = 0; i < length; ++i)
        text += alphabet[QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size()))];
    return text;
}

} // namespace

std::string MakeRandomDigits(int count)
{
    return MakeRandomText("0123456789", count);
}

std::string MakeAuthenticatorSecret()
{
    return MakeRandomText("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567", SecretLength);
}

std::optional<std::int64_t> FindAuthenticatorStep(const std::string& secret, const std::string& code, std::time_t now)
{
    static const bool ready = oath_init() == OATH_OK;
    if (!ready || secret.empty() || code.size() != UserLogical::VerifyCodeLength)
        return std::nullopt;

    char* pKey = nullptr;
    std::size_t keySize = 0;
    if (oath_base32_decode(secret.data(), secret.size(), &pKey, &keySize) != OATH_OK)
        return std::nullopt;
    const std::unique_ptr<char, decltype(&std::free)> key(pKey, &std::free);

    std::uint64_t step = 0;
    // A negative result covers a wrong code as well as an error. At now = 95 the current step is
    // 95 / 30 = 3, so the codes of steps 2, 3 and 4 pass.
    if (oath_totp_validate3(key.get(), keySize, now, OATH_TOTP_DEFAULT_TIME_STEP_SIZE, OATH_TOTP_DEFAULT_START_TIME,
                            AcceptedStepsAround, nullptr, &step, code.c_str())
        < 0)
        return std::nullopt;
    return static_cast<std::int64_t>(step);
}

} // namespace Site
