#pragma once

#include "widgets/WyDialog.h"

#include <QMap>

class QPushButton;

namespace WYGUI {

/// A dialog with a row of standard buttons. They only emit their signals: the owner accepts or rejects,
/// except that a Cancel which nobody listens to rejects the dialog.
class WyCustomDialog : public WyDialog
{
    Q_OBJECT

public:
    enum StandardButton_e { NoButton = 0, Other = 0x1, Ok = 0x400, Cancel = 0x400000, OkCancel = Ok | Cancel };
    Q_DECLARE_FLAGS(StandardButtons, StandardButton_e)

    explicit WyCustomDialog(StandardButtons buttons = OkCancel, QWidget* parent = nullptr,
                            DialogFlags flags = CloseButton);

    /// Null for a button that the dialog does not have. The object names are "btnDialogOk", "btnDialogCancel" and
    /// "btnDialogOther".
    QPushButton* GetButton(StandardButton_e button) const { return m_buttons.value(button); }
    void SetButtonText(StandardButton_e button, const QString& text);
    void SetButtonEnable(StandardButton_e button, bool enable);
    void SetButtonVisible(StandardButton_e button, bool visible);

signals:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();
    void SignalOtherButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* AddButton(StandardButton_e id, QPushButton* button, const QString& name);
    void OnCancelClicked();

    QWidget* m_pFooter;
    QMap<StandardButton_e, QPushButton*> m_buttons;
};

} // namespace WYGUI

Q_DECLARE_OPERATORS_FOR_FLAGS(WYGUI::WyCustomDialog::StandardButtons)
