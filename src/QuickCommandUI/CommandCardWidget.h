#pragma once

#include <QWidget>

#include <string>

class QLabel;

namespace Gatekit {
struct QuickCommand;
}

namespace QuickCommandUI {

/// One quick command's name and shortcut, to be clicked. A placeholder only keeps a column's room.
class CCommandCardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCommandCardWidget(QWidget* pParent = nullptr, bool bPlaceholder = false);

    void SetQuickCommand(const Gatekit::QuickCommand& command);
    const std::string& GetCommandId() const { return m_strCommandId; }

signals:
    void SignalCommandCardClicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    QWidget* m_pBody;
    QLabel* m_pName;
    QLabel* m_pShortcut;
    std::string m_strCommandId;
};

} // namespace QuickCommandUI
