#pragma once

#include "MonitorUI/UI/EventInfoView/Private/ThumbBrowser.h"

namespace MonitorUI {

class CFullScreenTip;

/// An alarm's pictures over the whole screen, where they can be zoomed and dragged.
class CThumbViewer : public CThumbBrowser
{
    Q_OBJECT

public:
    explicit CThumbViewer(QWidget* parent = nullptr);
    ~CThumbViewer() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void ClearViewer();
    /// Opens on the screen of `pReference`, at the picture `iIndex`.
    void ShowViewer(QWidget* pReference, bool bRulesShown, int iIndex);
    void SetPicUrlList(const std::vector<std::string>& vecPicUrl) { m_vecPicUrl = vecPicUrl; }
    void SetDeviceID(const std::string& strDeviceId);
    void SetSessionID(int iSessionId);
    void SetAlarmDetailInfo(AlarmDetailInfo_t stuAlarm);
    /// The number of pictures that are going to be added.
    void SetPicCount(int iCount) { m_iPicCount = iCount; }
    void SetCurrentPicture(const QString& strPicPath, const QString& strPlainPath);
    /// Adds a thumbnail of a copy of `strFile`; `strSource` is its entry in the alarm's list.
    void CreateImageThumbItem(const QString& strFile, int iAlarmType, const QString& strSource = {});
    /// Shows one file that belongs to no alarm; "Download" then saves that file.
    void SetLocalPicture(const QString& strFile);

    bool IsViewerShown() const { return m_bOpen; }
    /// False while the operator works on the picture or has switched its rules off.
    bool IsIdle() const;
    void CloseViewer();
    void UnInit();
    /// The first screen that holds the widget's available area; -1 for none.
    static int GetScreenIndex(QWidget* pWidget);

    /// Asks where to, and tells how it went. The target is replaced only by a whole copy.
    static void SavePictureAs(const QString& strPicture);

signals:
    void SgnThumbViewClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

protected slots:
    void OnCloseBtnClicked();
    void OnAddItem(QListWidgetItem* pItem);
    void OnCurThumbChanged(int iRow) override;
    void OnClickDownloadPic();
    void OnClickRuleBtnClicked();
    /// A search began or ended waiting, which the zoom buttons follow.
    void OnWiattingStateChange(bool bWaiting);
    // Quick target search and rectangles; each keeps the zoom of the picture
    void OnManualBtnClicked(int iPlayMode);
    void OnStartFyndraSearch(int iPlayMode, const QString& strDeviceID);
    void OnFyndraManualBtnClicked(int iPlayMode);
    void OnExitFyndraSearch(int iPlayMode);
    /// The picture window tells whether a rectangle may be drawn on what it shows.
    void OnFyndraManuSearchEnable(bool bEnable);
    void OnMattingExit(int iMatType);
    void OnGoToSearch();
    void OnZoomInBtnClicked();
    void OnZoomOutBtnClicked();
    void OnResetBtnClicked();

private:
    void BuildForm();
    /// Hands the shown picture to the owner, which asks where to save it, or saves the local picture.
    void AskToSavePicture();
    /// The viewer stays above the main window, except while a dialog asks something of the user.
    void SetKeptOnTop(bool bOnTop);
    void EndPictureDrag();

    void AdjustThumbListWidth();
    void UpdateToolButtons();
    void UpdateZoomButtons();
    void HideViewer();

    bool m_bOpen = false;
    int m_iCurrentIndex = 0;
    QColor m_clrBackground;
    std::vector<std::string> m_vecPicUrl;
    int m_iSessionId = -1;
    AlarmDetailInfo_t m_stuAlarm;
    int m_iPicCount = 0;
    CFullScreenTip* m_pFullScreenTip = nullptr;
    std::string m_strDeviceId;
    QString m_strLocalPicture;

    QPushButton* m_pCloseButton = nullptr;
    QPushButton* m_pZoomOut = nullptr;
    QPushButton* m_pZoomIn = nullptr;
    QPushButton* m_pZoomReset = nullptr;
    QPushButton* m_pDownButton = nullptr;
};

} // namespace MonitorUI
