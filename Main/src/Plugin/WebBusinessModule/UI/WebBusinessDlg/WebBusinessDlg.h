#pragma once

#include "widgets/WyDialog.h"

#include <QMap>
#include <QTimer>

namespace WebBusinessModule {

/// What the shell calls a web business dialog by. Pages opened on request get the numbers from FirstFree on.
namespace WebBusinessType {
enum : int {
    None = -1,
    IPSpeaker = 0,
    GroupTalk = 1,
    /// In a close request: the jump data names the dialog.
    ByJumpData = 2,
    FirstFree = 3,
};
}

/// The frame around a web page of another plugin. Its close button only asks the shell, so that the page can finish.
class CWebBusinessDlg : public WYGUI::WyDialog
{
    Q_OBJECT

public:
    explicit CWebBusinessDlg(QWidget* pParent = nullptr, DialogFlags flags = CloseButton);
    ~CWebBusinessDlg() override;

    /// The parent of the hosted page.
    QWidget* GetContentWidget() const { return m_pContent; }
    void SetWndInfo(const QString& strUrl, const QString& strWndId, int iType);
    int GetType() const { return m_iType; }

    // Size
    void SetDefaultSize();
    void ResizeToDefault();
    void ResizeByScreen(const QRect& screen, double dRatio);

    // The close handshake
    void CloseWebBussinessDialog();
    void CancelWaitWebMessageExit();
    void OnCloseBtmClicked() override { CloseWebBussinessDialog(); }

    /// 0, or -1 with the outputs untouched when the text is not JSON.
    static int ParaseExtendData(const QString& strData, QString& strUrl, QString& strWndId, QString& strTitle);

    // Which dialog shows which page. GUI thread only.
    static bool InsertWndId(const QString& strUrl, const QString& strWndId, int iType);
    static void DeleteWndId(const QString& strUrl, const QString& strWndId);
    /// A window id that is not known for that page is looked for under every page.
    static int FindWndId(const QString& strUrl, const QString& strWndId);
    /// An unknown pair gets a new type, which SetWndInfo then registers.
    static int GetOrCreateWndId(const QString& strUrl, const QString& strWndId);

signals:
    void SignalOnClose(int iType);
    /// Repeats until the handshake is cancelled.
    void SignalWaitWebMessageExitTimeOut(int iType);
    void SignalWndSizeChanged(int iType, QSize contentSize);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void OnCheckStatus();

private:
    QSize FrameSize() const;

    /// Types by page address and window id.
    static inline QMap<QString, QMap<QString, int>> s_mapWndId;
    static inline int s_iNextWndId = WebBusinessType::FirstFree;

    QWidget* m_pContent;
    QSize m_defaultSize;
    QSize m_minimumSize;
    int m_iType = WebBusinessType::IPSpeaker;
    QString m_strUrl;
    QString m_strWndId;
    QTimer m_closeTimer;
    int m_iCloseTicks = 0;
};

} // namespace WebBusinessModule
