#include "MonitorUI/UI/EventInfoView/Cards/AccessRecordInfo.h"

#include "base/Picture.h"
#include "widgets/Skin.h"

#include <QLabel>

namespace MonitorUI {

namespace {

/// The size of the card before the host fits it.
constexpr QSize DesignSize{242, 316};
constexpr int RootSpacing = 12;
constexpr int FactColumnSpacing = 8;
constexpr auto CachedPictureFormat = "jpg";

} // namespace

CAccessRecordInfo::CAccessRecordInfo(QWidget* parent)
    : CPersonCard("CAccessRecordInfo", {"wgtLeft", "lbFace", "wgtRight", "lbCapture", "wgtPicDetail"}, parent,
                  RootSpacing)
{
    resize(DesignSize);
    AddPersonBlock(Rows());
    std::tie(m_pId, m_pDepartment) = AddFacts("widget_01", "lbID", "lbDepartment", FactColumnSpacing);
    std::tie(m_pTelephone, m_pCardNo) = AddFacts("widget_02", "lbTel", "lbCardNum", FactColumnSpacing);
    for (QLabel* pLabel : {m_pLeftPicture, m_pRightPicture, m_pName, m_pId, m_pDepartment, m_pTelephone, m_pCardNo})
        pLabel->clear();

    if (Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this, &CAccessRecordInfo::OnDownLoadFinish);
}

void CAccessRecordInfo::SetSingleColumn(bool bSingle)
{
    ArrangePairs(bSingle);
}

void CAccessRecordInfo::SetValueWidth(int iWidth)
{
    FixWidths(iWidth, {m_pName, m_pId, m_pDepartment, m_pTelephone, m_pCardNo}, false);
}

void CAccessRecordInfo::SetAccessRecordInfo(const AccessRecordInfo& stuInfo)
{
    constexpr Heights_t PersonHeights{296, 240};
    SetCardHeight(Pick(PersonHeights));
    m_struAccessRecordInfo = stuInfo;

    // Without a person there are only the pictures, which stay as they were.
    const bool bKnownPerson = !stuInfo.strPersonId.isEmpty();
    m_pFacts->setVisible(bKnownPerson);
    m_pName->setVisible(bKnownPerson);
    if (!bKnownPerson)
        return SetCardHeight(FacePictureSize.height());

    ShowPlainText(m_pId, OrDashes(stuInfo.strPersonId));
    ShowPlainText(m_pName, OrDashes(stuInfo.strPersonName));
    ShowPlainText(m_pTelephone, OrDashes(stuInfo.strTelephone));
    ShowPlainText(m_pCardNo, OrDashes(stuInfo.strCardNo));
    ShowPlainText(m_pDepartment, OrDashes(stuInfo.strDepartment));

    if (!Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        return;
    if (stuInfo.strFacePicUrl.isEmpty()) {
        ShowPicture(m_pLeftPicture, RMX::IconPath(EmptyFaceIcon), Qt::IgnoreAspectRatio);
    } else {
        m_struAccessRecordInfo.strFacePicPath =
            ShowOrDownload(m_pLeftPicture, stuInfo.strFacePicUrl, Vicore::DownloadType_e::Face, stuInfo.iSessionId,
                           m_struAccessRecordInfo.strFacePicPath);
    }
    m_pRightPicture->setVisible(!stuInfo.strCapturePicUrl.isEmpty());
    if (!stuInfo.strCapturePicUrl.isEmpty())
        m_struAccessRecordInfo.strCapturePicPath =
            ShowOrDownload(m_pRightPicture, stuInfo.strCapturePicUrl, Vicore::DownloadType_e::Capture,
                           stuInfo.iSessionId, m_struAccessRecordInfo.strCapturePicPath);
}

QString CAccessRecordInfo::ShowOrDownload(QLabel* pLabel, const QString& strUrl, Vicore::DownloadType_e eType,
                                          int iSessionId, const QString& strAwaited)
{
    const QString strFile = Vicore::CPhotoManager::GetLocalPathByUrl(strUrl, eType);
    if (ShowPicture(pLabel, strFile, Qt::IgnoreAspectRatio, Qt::FastTransformation, CachedPictureFormat))
        return strAwaited;
    Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    return pPhotos->DownloadPictureByUrl(strUrl, eType, iSessionId) > 0 ? strFile : strAwaited;
}

void CAccessRecordInfo::OnDownLoadFinish(int, int nRet, QString strFilePath)
{
    if (nRet != 0)
        return;
    if (strFilePath == m_struAccessRecordInfo.strFacePicPath)
        ShowPicture(m_pLeftPicture, strFilePath, Qt::IgnoreAspectRatio, Qt::SmoothTransformation, CachedPictureFormat);
    else if (strFilePath == m_struAccessRecordInfo.strCapturePicPath)
        ShowPicture(m_pRightPicture, strFilePath, Qt::IgnoreAspectRatio, Qt::SmoothTransformation, CachedPictureFormat);
}

} // namespace MonitorUI
