#pragma once

#include "WindowModule/Window/PlaybackWnd.h"

class QAbstractButton;
class QLabel;

namespace WindowModule {

/// Plays a file from this computer; while it has none, it offers to open one.
class CLocalVideoWnd : public CPlaybackWnd
{
    Q_OBJECT

public:
    explicit CLocalVideoWnd(QWidget* pParent = nullptr);

    bool IsLiveWnd() const override { return false; }
    void SetPlayStatus(int iStatus) override;

    /// A picture then stands in for the video.
    void SetAudioOnly(bool bAudioOnly);
    void DisableOpenFile();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private slots:
    void OnOpenFileBtnClicked() { EmitWndGeneralEvent(WndEvent_OpenLocalFile); }

private:
    void RefreshLayout();
    void UpdateEmptyState();
    /// The label shows the picture that the style sheet names.
    void ShowPicture(const QString& strStyle, int iSize);
    void CentrePicture(int iSize);

    QLabel* const m_pPicture;
    QAbstractButton* const m_pOpenFileButton;
    bool m_bOpenFileDisabled = false;
    bool m_bAudioOnly = false;
};

} // namespace WindowModule
