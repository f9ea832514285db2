#pragma once

#include <QString>

#include <string>

class QLineEdit;

namespace Vicore {

/// A secret as UTF-8, overwritten when it is destroyed.
class SecureString
{
public:
    /// With `bKeepInMemory` the system is asked never to swap the text out.
    explicit SecureString(const QString& strText, bool bKeepInMemory = true);
    ~SecureString();
    Q_DISABLE_COPY(SecureString)

    const std::string& Text() const { return m_strText; }

    /// Empties the text, and overwrites its characters unless another string shares them.
    static void ClearQStr(QString& strText);
    /// Empties the field and its undo history.
    static void ClearLineEditText(QLineEdit* pEdit);

private:
    std::string m_strText;
    bool m_bLocked = false;
};

} // namespace Vicore
