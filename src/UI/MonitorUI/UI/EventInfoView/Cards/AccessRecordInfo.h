#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"
#include "MonitorUI/UI/EventInfoView/Cards/PersonCard.h"
#include "facade/net/PhotoManager.h"

namespace MonitorUI {

/// The card of somebody at a door: the registered face beside the captured one.
class CAccessRecordInfo : public CPersonCard
{
    Q_OBJECT

public:
    explicit CAccessRecordInfo(QWidget* parent = nullptr);

    /// The facts one above the other, or side by side.
    void SetSingleColumn(bool bSingle);
    /// The width of the texts; nothing for 0 or less.
    void SetValueWidth(int iWidth);
    void SetAccessRecordInfo(const AccessRecordInfo& stuInfo);

private slots:
    void OnDownLoadFinish(int nTaskId, int nRet, QString strFilePath);

private:
    /// Shows the cached picture, or starts its download and returns the file that it will be.
    QString ShowOrDownload(QLabel* pLabel, const QString& strUrl, Vicore::DownloadType_e eType, int iSessionId,
                           const QString& strAwaited);

    QLabel* m_pId = nullptr;
    QLabel* m_pDepartment = nullptr;
    QLabel* m_pTelephone = nullptr;
    QLabel* m_pCardNo = nullptr;
    /// The last record; its two files are those whose download the card waits for.
    AccessRecordInfo m_struAccessRecordInfo;
};

} // namespace MonitorUI
