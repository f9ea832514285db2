#pragma once

#include "widgets/WyDialog.h"

namespace MonitorUI {

class HyperTextEdit;

/// Shows the instructions for handling an alarm.
class CProtocolDetail : public WYGUI::WyDialog
{
    Q_OBJECT

public:
    explicit CProtocolDetail(QWidget* parent = nullptr);

    void SetContent(const QString& strText);

private:
    void OnCloseButtonClicked();

    HyperTextEdit* m_pBody;
};

} // namespace MonitorUI
