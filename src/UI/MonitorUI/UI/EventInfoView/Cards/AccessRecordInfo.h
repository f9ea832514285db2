#pragma once

#include "MonitorUI/UI/EventInfoView/Cards/PersonCard.h"
#include "facade/net/PhotoManager.h"

#include <QHash>

namespace MonitorUI {

struct AccessRecordInfo;

/// The card of somebody at a door: the registered face beside the captured one.
class CAccessRecordInfo : public CPersonCard
{
    Q_OBJECT

public:
    explicit CAccessRecordInfo(QWidget* parent = nullptr);

    void SetAccessRecordInfo(const AccessRecordInfo& stuInfo);

private:
    void ShowOrDownload(QLabel* pLabel, const QString& strUrl, Vicore::DownloadType_e eType, int iSessionId);
    void OnDownLoadFinish(int nTaskId, int nRet, const QString& strFilePath);

    QLabel* m_pId = nullptr;
    QLabel* m_pDepartment = nullptr;
    QLabel* m_pTelephone = nullptr;
    QLabel* m_pCardNo = nullptr;
    QHash<QLabel*, QString> m_awaitedFiles;
};

} // namespace MonitorUI
