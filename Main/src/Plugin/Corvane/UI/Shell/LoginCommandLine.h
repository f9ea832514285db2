#pragma once

#include <QStringList>

namespace Corvane {

/// What the process's command line says about logging in.
struct LoginCommandLine_t
{
    /// Log in at once, instead of waiting in the dialog.
    bool bFound = false;
    QString strAddress;
    QString strPort;
    QString strUser;
    QString strPassword;
    bool bRemember = false;
    bool bAutoLogin = false;
    bool bAutoStart = false;
};

/// `arguments` begin with the program's name. An unknown argument ends the reading and cancels the immediate login.
LoginCommandLine_t ParseLoginCommandLine(const QStringList& arguments);

} // namespace Corvane
