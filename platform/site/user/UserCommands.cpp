#include "site/user/Users.h"

#include <QRegularExpression>

using UserLogical::UserKind_e;

namespace Site {

void CUsers::AddCommands(CCommands& commands)
{
    AddAccountCommands(commands);
    AddRightCommands(commands);
}

User_t CUsers::GetOrdinary(const std::string& strName) const
{
    const User_t user = Get(strName);
    if (user.iId == AdministratorId)
        throw CError(ResultCode::NoPermission, "The site cannot do without its administrator");
    return user;
}

void CUsers::AddAccountCommands(CCommands& commands)
{
    const auto list = [this](const CArguments&) {
        std::string strList;
        for (const CRow& row : Store().Query("SELECT id FROM user ORDER BY id")) {
            const User_t user = Get(row.Int(0));
            strList += user.strName
                       + (user.bDisabled      ? "\tdisabled\n"
                          : user.bHasPassword ? "\tactive\n"
                                              : "\tno password\n");
        }
        return strList;
    };
    const auto add = [this](const CArguments& arguments) {
        const UserKind_e eKind = arguments.Has("--administrator") ? UserKind_e::Administrator : UserKind_e::Operator;
        SetRight(Add(arguments.Text("USER"), eKind, arguments.Text("--email")), CRights::Everything,
                 eKind == UserKind_e::Administrator);
        return std::string();
    };
    const auto setPassword = [this](const CArguments& arguments) {
        SetPassword(Get(arguments.Text("USER")).iId, arguments.Input(), UserChanged_t::PasswordReset);
        return std::string();
    };
    const auto remove = [this](const CArguments& arguments) {
        const int iUserId = GetOrdinary(arguments.Text("USER")).iId;
        Store().Execute("DELETE FROM user WHERE id = ?", iUserId);
        EndLogins(iUserId, UserChanged_t::Deleted);
        return std::string();
    };
    const auto setDisabled = [this](bool bDisabled) {
        return [this, bDisabled](const CArguments& arguments) {
            const int iUserId = GetOrdinary(arguments.Text("USER")).iId;
            Store().Execute("UPDATE user SET disabled = ? WHERE id = ?", bDisabled, iUserId);
            if (bDisabled)
                EndLogins(iUserId, UserChanged_t::Disabled);
            return std::string();
        };
    };

    commands.Add({"users", "List the users.", list});
    commands.Add({"add-user USER [--administrator] [--email ADDRESS]",
                  "Add a user, who needs a password and, unless an administrator, rights.", add});
    commands.Add({"password USER", "Set a user's password, read from standard input.", setPassword, Command_t::Input});
    commands.Add({"delete-user USER", "Delete a user.", remove});
    commands.Add({"disable-user USER", "End a user's logins and refuse further ones.", setDisabled(true)});
    commands.Add({"enable-user USER", "Let a disabled user log in again.", setDisabled(false)});
}

void CUsers::AddRightCommands(CCommands& commands)
{
    const auto list = [this](const CArguments& arguments) {
        const CRights rights = Rights(Get(arguments.Text("USER")).iId);
        std::string strList;
        for (const std::string& strCode : rights.MenuCodes())
            strList += strCode + '\n';
        for (const UserLogical::UserFunction_e eFunction : rights.Functions())
            strList += CRights::CodeOf(eFunction) + '\n';
        return strList;
    };
    const auto setRight = [this](bool bGranted) {
        return [this, bGranted](const CArguments& arguments) {
            static const QRegularExpression right(R"(\A(\*|(\d{3})+(@\d+)*|[a-z-]+(:\S+)?)\z)");
            if (!right.match(QString::fromStdString(arguments.Text("RIGHT"))).hasMatch())
                throw CError(ResultCode::InvalidParameter, "RIGHT must look like 004001001, 004002@114@203, function:2 or *");
            SetRight(Get(arguments.Text("USER")).iId, arguments.Text("RIGHT"), bGranted);
            return std::string();
        };
    };

    commands.Add({"rights USER", "List a user's rights.", list});
    commands.Add({"grant USER RIGHT", "Grant a right and all inside it; * is every right.", setRight(true)});
    commands.Add({"withdraw USER RIGHT", "Withdraw a right and all inside it.", setRight(false)});
}

} // namespace Site
