#pragma once

#include "widgets/WyCustomDialog.h"

namespace WYGUI {
class WyLineEdit;
}

namespace MonitorUI {

/// Why a preset name is refused; empty when it is fine. The name is looked at as typed.
QString CheckPresetName(const QString& strName);

/// Asks for the name of a preset, and keeps itself open until the name is fine or the user cancels.
class CAddPrePointDlg : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CAddPrePointDlg(QWidget* pParent = nullptr);

    void SetName(const QString& strName);
    /// As typed, spaces and all.
    QString GetName() const;
    WYGUI::WyLineEdit* GetLineEdit() const { return m_pLineEdit; }

private:
    void OnOk();

    WYGUI::WyLineEdit* m_pLineEdit = nullptr;
};

} // namespace MonitorUI
