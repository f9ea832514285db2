#pragma once

#include "WindowModule/SiteChannelInfo.h"
#include "WindowModule/Window/BaseWnd.h"

#include <QPointer>

class QLabel;

namespace WindowModule {

class CPreviewWndBottomBar;
class CPreviewWndToolBar;
class CUVSSControl;

/// A cell with the latest underside picture of one scanner, or a car placeholder until one comes.
class CUVSSWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CUVSSWnd(QWidget* pParent = nullptr);
    ~CUVSSWnd() override;

    WndType_e GetWndType() const override { return WndType_UVSS; }
    int GetSessionId() const override { return m_iSessionId; }
    RMX::WndChannel_Info_t GetViewItem() const override;
    void ReleaseWnd() override { m_pControl = nullptr; }
    void SetWndIndex(int iWndIndex) override;
    virtual void RequestClose() { EmitWndGeneralEvent(WndEvent_CloseWnd); }

    int SetUVSSControl(CUVSSControl* pControl);
    void InitBars();
    /// Starts again at the placeholder.
    void SetScanSource(const SiteChannelInfo_t& source);
    /// A channel that the user may not see leaves only a tip.
    void CheckScanChannel();
    QString GetChannelId() const { return m_strChannelId; }
    /// A file that is no picture shows the placeholder.
    void ShowScanPicture(const QString& strFilePath);
    QString GetPicturePath() const { return m_strPicturePath; }
    static QString PlaceholderPath();
    bool AreBarsShown() const;

public slots:
    void OnWndToolBarBtnClicked(int nWndIndex, int nBtnIndex);
    void OnLinkChannelSelect(const QString& strChnlCode);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool IsSmallBar() const;
    int BarHeight() const;
    void PlaceBars();
    void ShowBars();
    void HideBarsUnlessInside(QWidget* pOnly);
    void RefillChannelCombo();
    void ShowPlaceholder();
    bool IsCursorInside() const;

    QPointer<CUVSSControl> m_pControl;
    QPointer<CPreviewWndToolBar> m_pToolBar;
    QPointer<CPreviewWndBottomBar> m_pBottomBar;
    QLabel* const m_pPicture;
    QString m_strChannelId;
    int m_iSessionId = -1;
    QString m_strPicturePath;
    bool m_bShowingBars = false;
};

} // namespace WindowModule
