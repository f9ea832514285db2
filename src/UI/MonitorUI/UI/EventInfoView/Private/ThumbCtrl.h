#pragma once

#include "MonitorUI/UI/EventInfoView/Private/ThumbBrowser.h"

#include <map>

struct FyndraPicState_t;

namespace MonitorUI {

class CThumbViewer;

/// The picture area of the snapshot pane: the shown picture over a strip of thumbnails and a row of picture
/// buttons. The full-screen viewer opens from it.
class CThumbCtrl : public CThumbBrowser
{
    Q_OBJECT

public:
    enum ShowMode_e { PictureOnTop = 0, StripOnTop = 1 };

    explicit CThumbCtrl(QWidget* parent = nullptr);
    ~CThumbCtrl() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void SetAlarmCode(const QString& strAlarmCode) { m_strAlarmCode = strAlarmCode; }
    void SetSessionID(int iSessionId);
    void SetChannelInfo(const std::string& strChannelId, qint64 nCaptureTime);
    void SetPicUrlList(const std::vector<std::string>& vecPicUrl) { m_vecPicUrl = vecPicUrl; }
    void SetSecondId(const std::string& strSecondId) { m_strSecondId = strSecondId; }
    void SetDeviceID(const std::string& strDeviceId);
    /// Without it, "Download" sits in the row of picture buttons; with it, in the corner of the picture.
    void SetDownloadEnabled(bool bEnable);
    void SetShowMode(int iMode);
    /// The entry of the alarm's list that a cache file was fetched from, so that a saved picture is the one shown.
    void SetPictureSource(const QString& strPath, const QString& strSource)
    {
        m_mapSourceOfPath.emplace(strPath, strSource);
    }
    /// Empty for a row that does not exist.
    QString GetSourceAt(int iRow) const;
    /// The cache file of an entry of the alarm's list; empty for one that was never requested.
    QString GetPathOfSource(const QString& strSource) const;

    /// False while the operator works on the picture or has switched its rules off.
    bool IsPictureIdle() const;
    bool IsThumbViewerShown() const;
    bool IsThumbViewerIdle() const;
    void CloseThumbViewer();
    /// The pictures' files, keyed by the count of pictures once each had arrived.
    void GetPicPathMap(std::map<int, std::string>& mapPaths) const { mapPaths = m_mapPicPath; }
    void SaveFyndraState(FyndraPicState_t& stuState) const;
    void RestoreFyndraState(const FyndraPicState_t& stuState);
    void UnInit();
    void Clear();

public slots:
    /// A picture of the alarm `strAlarmCode` is in the cache. Pictures of another alarm and files shown already are
    /// ignored.
    void OnCreateAlarmPicThumbItem(const QString& strAlarmCode, const QString& strPath, int iAlarmType,
                                   const QSize& size);
    void OnCreateImageThumbItem(const QString& strPath, int iAlarmType, const QSize& size);

signals:
    void sgnItemCheckState(Qt::CheckState eState);
    void sgnDownloadPic(int iPicIndex);
    void sgnOpenZoomInFyndra();
    // Offered to a host that watches the picture window through the strip; the strip itself sends none of these.
    void SignalFyndraManuSearchEnable(bool bEnable);
    void SignalMattingExit(int iMatType);
    void sgnDownloadPicToLocal(const QString& strUrl, int iIndex, int iSessionId);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void OnShowingPicture() override;

private:
    void BuildForm();
    void OnAddItem(QListWidgetItem* pItem);
    void OnTtemPressed(QListWidgetItem* pItem);
    void OnClickDownloadPic();
    void OnBtnFullClicked();
    /// A double click on the picture opens the viewer as "Full Screen" does.
    void OnPicWndDbClickEvent();
    void OnClickRuleBtnClicked();
    void OnThumbViewClose();

    // Quick target search and rectangles, started from the bar
    void OnManualBtnClicked(int iPlayMode);
    void OnStartFyndraSearch(int iPlayMode, const QString& strDeviceID);
    void OnFyndraManualBtnClicked(int iPlayMode);
    void OnExitFyndraSearch(int iPlayMode);
    void OnFyndraManuSearchEnable(bool bEnable);
    void OnMattingExit(int iMatType);
    /// "AI Overlay" and "Full Screen" would disturb a rectangle being drawn.
    void EnableButtonsByMatting();

    QWidget* m_pRound = nullptr;
    QWidget* m_pPicture = nullptr;
    QWidget* m_pImgBtn = nullptr;
    QPushButton* m_pDownButton = nullptr;
    QPushButton* m_pFullButton = nullptr;

    std::map<int, std::string> m_mapPicPath;
    std::map<int, std::string> m_mapOriPicPath;
    QString m_strAlarmCode;
    int m_iAlarmType = 0;
    std::string m_strChannelId;
    std::string m_strSecondId;
    qint64 m_nCaptureTime = 0;
    CThumbViewer* m_pThumbViewer = nullptr;
    QString m_strViewerAlarmCode;
    std::vector<std::string> m_vecPicUrl;
    int m_iSessionId = -1;
    std::string m_strDeviceId;
    std::map<QString, QString> m_mapSourceOfPath;
};

} // namespace MonitorUI
