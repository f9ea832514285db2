#pragma once

#include "widgets/WyDialog.h"

namespace WYGUI {

/// A blocking message or question. Only its OK button answers Ok; closing it in any other way answers Cancel.
/// The buttons are named "MsgBtnOk" and "MsgBtnCancel".
class WyMessageBox : public WyDialog
{
    Q_OBJECT

public:
    enum StandardButton_e { Ok = 0x400, Cancel = 0x2000, OkCancel = Ok | Cancel };
    enum class Icon_e { Information = 0, Question = 1, Warning = 2, Error = 3, Success = 4 };

    static StandardButton_e ShowInformation(QWidget* parent, const QString& title, const QString& text,
                                            StandardButton_e buttons = Ok);
    /// An empty button text leaves the usual one.
    static StandardButton_e ShowInformation(QWidget* parent, Icon_e icon, const QString& title, const QString& text,
                                            StandardButton_e buttons = Ok, const QString& okText = {},
                                            const QString& cancelText = {});
    /// Asks with OK and Cancel; true for OK.
    static bool Confirm(QWidget* parent, const QString& title, const QString& text);

    QString GetText() const;

private:
    WyMessageBox(QWidget* parent, Icon_e icon, const QString& text);
    QPushButton* AddButton(QPushButton* button, const QString& name, DialogCode result);

    QLabel* m_pText;
    QLayout* m_pButtonRow;
};

} // namespace WYGUI
