#pragma once

#include <QColor>
#include <QPushButton>

class QLineEdit;

namespace Corvane {

/// One tab of the module tab bar. It reports the mouse to the bar, and can be renamed in place.
class CNavButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CNavButton(QWidget* parent = nullptr);

    void SetIconPath(const QString& strPath);
    QString GetIconPath() const { return m_strIconPath; }
    /// Shortened to the tab's width; the tool tip has all of it.
    void SetTabText(const QString& strText);
    QString GetTabText() const { return m_strText; }
    /// Gives the tab a close button, which shows under the mouse.
    void SetClosable();
    void SetSeparatorVisible(bool bVisible);

    void StartRename();
    /// Ends a rename, unless the mouse is over the editor.
    void HideEditor();

signals:
    void sgnEnter();
    void sgnLeave();
    void sgnLeftClicked(QMouseEvent* event);
    void sgnRightClicked(QMouseEvent* event);
    void sgnMove(QMouseEvent* event);
    void sgnReleased();
    void sgnDbClicked();
    void sgnCloseClicked();
    void sgnRenameCenter(const QString& strText);

protected:
    /// The bar checks the tab once its page is shown.
    void nextCheckState() override {}
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FinishRename();

    QString m_strIconPath;
    QString m_strText;
    QWidget* m_pClose = nullptr;
    QLineEdit* m_pEditor = nullptr;
    bool m_bEditing = false;
    QColor m_separatorColour{"#616776"};
    bool m_bShowSeparator = false;
};

} // namespace Corvane
