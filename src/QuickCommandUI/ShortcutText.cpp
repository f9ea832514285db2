#include "QuickCommandUI/ShortcutText.h"

#include <QKeySequence>

namespace QuickCommandUI {
namespace {

QString KeyText(int iKey)
{
    const auto within = [iKey](Qt::Key first, Qt::Key last) { return iKey >= first && iKey <= last; };
    if (within(Qt::Key_Left, Qt::Key_Down) || within(Qt::Key_F1, Qt::Key_F12) || within(Qt::Key_0, Qt::Key_9)
        || within(Qt::Key_A, Qt::Key_Z))
        return QKeySequence(iKey).toString(QKeySequence::PortableText);

    // What Shift makes of the digits 0 to 9 on a US keyboard.
    const int iDigit = within(Qt::Key_Exclam, Qt::Key_AsciiTilde) ? QStringLiteral(")!@#$%^&*(").indexOf(QChar(iKey)) : -1;
    return iDigit < 0 ? QString() : QString::number(iDigit);
}

const char* ModifierPrefix(Qt::KeyboardModifiers modifiers)
{
    switch (modifiers) {
    case Qt::ShiftModifier:
        return "Shift+";
    case Qt::ControlModifier:
        return "Ctrl+";
    case Qt::AltModifier:
        return "Alt+";
    default:
        return "";
    }
}

} // namespace

QString ShortcutText(int iKey, Qt::KeyboardModifiers modifiers)
{
    const QString strKey = KeyText(iKey);
    return strKey.isEmpty() ? strKey : ModifierPrefix(modifiers) + strKey;
}

} // namespace QuickCommandUI
