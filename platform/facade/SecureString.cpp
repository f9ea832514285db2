/*
 * Keeps a secret in a buffer that is wiped with explicit_bzero, which the compiler may not drop as
 * a useless write.
 */
#include "facade/SecureString.h"

#include <QLineEdit>

#include <cstring>
#include <sys/mman.h>

namespace Vicore {

SecureString::SecureString(const QString& strText, bool bKeepInMemory)
{
    QByteArray utf8 = strText.toUtf8();
    m_strText.assign(utf8.constData(), utf8.size());
    explicit_bzero(utf8.data(), utf8.size());
    // A refused mlock is no error; the flag just keeps the destructor from unlocking.
    m_bLocked = bKeepInMemory && mlock(m_strText.data(), m_strText.size()) == 0;
}

SecureString::~SecureString()
{
    explicit_bzero(m_strText.data(), m_strText.size());
    if (m_bLocked)
        munlock(m_strText.data(), m_strText.size());
}

void SecureString::ClearQStr(QString& strText)
{
    // On a shared string, data() would first make a private copy, and only that copy would be
    // wiped.
    if (strText.isDetached())
        explicit_bzero(strText.data(), strText.size() * sizeof(QChar));
    strText.clear();
}

void SecureString::ClearLineEditText(QLineEdit* pEdit)
{
    if (!pEdit)
        return;
    // Once the field has let go of its buffer, this is the only reference to it.
    QString strText = pEdit->text();
    pEdit->setText({});
    ClearQStr(strText);
}

} // namespace Vicore
