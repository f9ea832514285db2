/*
 * Checks that a guarded password comes back only from an undamaged text with its own key, and that
 * addresses are displayed with credentials and parameter values masked.
 */
#include "base/GlobalDataCenter.h"
#include "base/PasswordGuard.h"
#include "base/SensitiveWordsGuard.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Common;

TEST(PasswordGuard, RecoversOnlyAnIntactTextWithItsOwnKey)
{
    const std::string password = "Pässword,1";
    const char key = PasswordGuardTool::GeneralKey(password);
    const std::string guarded = PwdEntryptGuarder::EncryptStr(password, key);

    // The same password and key give a different text on the second call, so guarded texts cannot
    // be compared to tell whether two passwords are equal.
    EXPECT_NE(guarded, PwdEntryptGuarder::EncryptStr(password, key));
    EXPECT_EQ(PwdDetryptGuarder(guarded, key).GetPassword(), password);
    EXPECT_EQ(PwdDetryptGuarder(guarded, key + 1).GetPassword(), "");
    // A text that lost its first four characters behaves like a wrong key: the result is empty,
    // not garbled.
    EXPECT_EQ(PwdDetryptGuarder(guarded.substr(4), key).GetPassword(), "");

    const QFileInfo secret(QString::fromStdString(CGlobalDataCenter::DefaultLocalDataDirPath()) + "/guard.key");
    ASSERT_TRUE(secret.exists());
    EXPECT_FALSE(secret.permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(SensitiveWordsGuard, HidesCredentialsAndParameterValues)
{
    // The password in the first case holds an @ itself, and the colon before a port in the last is
    // not taken for credentials.
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://anna:p@ss@host/a.jpg", "ftp://***@host/a.jpg"},
        {"https://host/emap/#/map?token=abc&lang=en", "https://host/emap/#/map?token=***&lang=***"},
        {"https://host:443/pictures/1.jpg", "https://host:443/pictures/1.jpg"},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(CSensitiveWordsGuardGlobal::GetInstance()->GetDisplayStr(address), shown);
}
