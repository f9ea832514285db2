#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <string>
#include <vector>

class QPixmap;

namespace MonitorUI {
class CImageHelper;
}
namespace Vicore {
class CDownLoadManager;
class CInterfaceSetManager;
} // namespace Vicore

namespace Corvane {

/// Saves one alarm picture into a file that the operator chooses: proposes a name by the configured naming rule,
/// downloads into the file, tries a failed download once more, draws the rules of rule-based alarms into it and
/// writes it in the configured picture format.
class CDownloadPicManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int RetryDelayMs = 2500;

    explicit CDownloadPicManager(QObject* parent = nullptr);
    ~CDownloadPicManager() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* p);
    /// iIndex counts from 0; bIvs asks for the picture's rules to be drawn into it.
    void DownloadPicToLocal(const QString& strUrl, const QString& strChannelId, const QString& strChannelName,
                            int iIndex, bool bIvs, int iAlarmType, int iSessionID);
    /// 0 when issued, -2 without a download manager.
    int DownloadPicByUrl(const QString& strUrl, const QString& strFilePath, int iSessionID, bool bIvs, int iAlarmType,
                         bool bReDownload);
    /// The proposed name with its extension; iPicNo counts from 1.
    QString GetFileName(const QString& strUrl, const QString& strChannelId, QString strChannelName, int iPicNo,
                        int iSessionID);
    void GetDevInfo(const std::string& strChannelId, int iSessionID, std::string& strDevName, std::string& strOrgName,
                    std::string& strChannelName);
    QString GetSaveFilePath(const QString& strSrcPath);
    void UnInit();

    /// The folder that the save dialog proposes.
    QString GetPicPath() const { return m_strPicPath; }

    /// Tests answer the save dialog in its place; it gets the caption, the proposal and the filter.
    using SaveDialog = QString (*)(const QString& strCaption, const QString& strProposal, const QString& strFilter);
    static void SetSaveDialog(SaveDialog pfnDialog) { s_pfnSaveDialog = pfnDialog; }

signals:
    void SignalDownloadFinishNotify(const QString& strFilePath);

private:
    struct DownloadPicTask
    {
        QString strFilePath;
        QString strUrl;
        bool bReDownload = false;
        int iErrCode = -1;
        int iSessionID = -1;
    };
    struct PicFlag
    {
        bool bIvs = false;
        int iAlarmType = 0;
    };
    struct ReDownloadItem
    {
        QString strUrl;
        QString strFilePath;
        int iSessionID = -1;
        int iTaskId = 0;
    };

    void OnDownLoadFinish(int iTaskId, int iResult, const QString& strPath);
    void OnPicThumbCreate(void* obj, const QPixmap& thumb, const QPixmap& thumbOri, const QString& strPath);
    void OnReDownloadPic();
    void FinishPicture(const QString& strPath);
    bool ReadStorageConfig(int& iFormat, std::string& strFolder, int& iNaming) const;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    std::map<int, DownloadPicTask> m_mapTask;
    std::map<int, PicFlag> m_mapPicFlag;
    std::vector<ReDownloadItem> m_vecReDownload;
    QString m_strPicPath;
    Vicore::CDownLoadManager* m_pDownloadMgr = nullptr;
    MonitorUI::CImageHelper* m_pImageHelper;

    static SaveDialog s_pfnSaveDialog;
};

} // namespace Corvane
