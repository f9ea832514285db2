#pragma once

#include <QWidget>

namespace Vicore {
class CWebView;
}

namespace WYGUI {
class WyIconPushButton;
class WyLineEdit;
} // namespace WYGUI

namespace WindowModule {

/// One page of the browser window: favourite and refresh buttons, the address, and the page.
class WebTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WebTabWidget(QWidget* pParent = nullptr);

    /// Shows the address and goes there.
    void OpenUrl(const QString& strUrl);
    QString GetUrlText() const;
    QString GetTitle() const { return m_strTitle; }
    Vicore::CWebView* GetWebView() const { return m_pWebView; }

signals:
    /// The page wants the address opened in a new tab.
    void sgnJumpCall(QString strUrl);
    void sgnTitleChange(QString strTitle);
    void sgnFavoriteClicked(QString strTitle, QString strUrl);
    void sgnMainCall(QString strOperation, QString strData, QString strCallback);

public slots:
    /// Goes to the address in the edit.
    void OnJumpClicked();
    /// Loads the address in the edit again.
    void OnRefleshClicked();
    void OnFavoriteClicked();
    void OnTitleChange(const QString& strTitle);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void Load(const QString& strUrl);

    WYGUI::WyIconPushButton* const m_pFavorite;
    WYGUI::WyIconPushButton* const m_pRefresh;
    WYGUI::WyLineEdit* const m_pUrlEdit;
    Vicore::CWebView* const m_pWebView;
    QString m_strTitle;
};

} // namespace WindowModule
