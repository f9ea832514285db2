/*
 * Mail is not delivered but appended to a text file in the site's folder, which the outbox command
 * prints. A setting decides whether sending is possible at all.
 */
#include "site/account/MailOutbox.h"

#include "api/user/AccountRecords.h"
#include "base/File.h"
#include "site/Settings.h"

#include <QDateTime>
#include <QFile>

namespace Site {

SITE_MODULE(CMailOutbox, "mail")

void CMailOutbox::AddCommands(CCommands& commands)
{
    // An outbox that cannot be read, as before the first mail, shows as empty text.
    commands.Add({"outbox", "Show the mail that the site has sent, such as verification codes.",
                  [this](const CArguments&) { return Common::ReadFile(Path()).value_or(""); }});
}

bool CMailOutbox::IsReady() const
{
    return GetSite().Module<CSettings>().Number("mail-server") != 0;
}

void CMailOutbox::Send(const std::string& strTo, const std::string& strSubject, const std::string& strBody)
{
    if (!IsReady() || strTo.empty())
        throw CError(ResultCode::MailUnavailable, "There is no mail server, or no address to send to");

    const std::string strDate = QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString();
    const auto mail = QByteArray::fromStdString("Date: " + strDate + "\nTo: " + strTo + "\nSubject: " + strSubject
                                                + "\n\n" + strBody + "\n\n");
    // Keeps mails sent from several threads from mixing in the file.
    const std::lock_guard lock(m_mutex);
    QFile outbox(QString::fromStdString(Path()));
    // The order matters: opening creates the file, and access is narrowed to the owner before any
    // text, such as a verification code, is written. Flushing brings out write errors that
    // buffering would hide until after the method had returned.
    if (!outbox.open(QIODevice::Append) || !outbox.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || outbox.write(mail) != mail.size() || !outbox.flush())
        throw CError(ResultCode::StoreFailed, "The outbox cannot be written");
}

std::string CMailOutbox::Path() const
{
    return GetSite().Info().strFolder + "/outbox.txt";
}

} // namespace Site
