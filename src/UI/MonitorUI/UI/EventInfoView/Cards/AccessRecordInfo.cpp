#include "MonitorUI/UI/EventInfoView/Cards/AccessRecordInfo.h"

#include "MonitorUI/UI/EventInfoView/AlarmDetailRecords.h"

#include <QLabel>

namespace MonitorUI {

CAccessRecordInfo::CAccessRecordInfo(QWidget* parent) : CPersonCard("CAccessRecordInfo", "lbFace", "lbCapture", parent)
{
    std::tie(m_pId, m_pDepartment) = AddFacts("lbID", "lbDepartment");
    std::tie(m_pTelephone, m_pCardNo) = AddFacts("lbTel", "lbCardNum");

    if (Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CAccessRecordInfo::OnDownLoadFinish);
}

void CAccessRecordInfo::SetAccessRecordInfo(const AccessRecordInfo& stuInfo)
{
    constexpr Heights_t PersonHeights{296, 240};
    const bool bKnownPerson = !stuInfo.strPersonId.isEmpty();
    SetFactsVisible(bKnownPerson);
    SetCardHeight(bKnownPerson ? Pick(PersonHeights) : FacePictureSize.height());

    ShowText(m_pName, OrDashes(stuInfo.strPersonName));
    ShowText(m_pId, OrDashes(stuInfo.strPersonId));
    ShowText(m_pDepartment, OrDashes(stuInfo.strDepartment));
    ShowText(m_pTelephone, OrDashes(stuInfo.strTelephone));
    ShowText(m_pCardNo, OrDashes(stuInfo.strCardNo));

    m_awaitedFiles.clear();
    ShowOrDownload(m_pLeftPicture, stuInfo.strFacePicUrl, Vicore::DownloadType_e::Face, stuInfo.iSessionId);
    ShowOrDownload(m_pRightPicture, stuInfo.strCapturePicUrl, Vicore::DownloadType_e::Capture, stuInfo.iSessionId);
    m_pRightPicture->setHidden(stuInfo.strCapturePicUrl.isEmpty());
}

void CAccessRecordInfo::ShowOrDownload(QLabel* pLabel, const QString& strUrl, Vicore::DownloadType_e eType,
                                       int iSessionId)
{
    Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    const QString strFile = pPhotos && !strUrl.isEmpty() ? pPhotos->GetLocalPathByUrl(strUrl, eType) : QString();
    if (ShowPicture(pLabel, strFile, Qt::IgnoreAspectRatio))
        return;

    ShowPictureOrIcon(pLabel, {}, Qt::IgnoreAspectRatio, EmptyFaceIcon);
    if (!strFile.isEmpty() && pPhotos->DownloadPictureByUrl(strUrl, eType, iSessionId) > 0)
        m_awaitedFiles.insert(pLabel, strFile);
}

void CAccessRecordInfo::OnDownLoadFinish(int, int nRet, const QString& strFilePath)
{
    if (nRet != 0)
        return;
    for (QLabel* pLabel : m_awaitedFiles.keys(strFilePath))
        ShowPicture(pLabel, strFilePath, Qt::IgnoreAspectRatio);
}

} // namespace MonitorUI
