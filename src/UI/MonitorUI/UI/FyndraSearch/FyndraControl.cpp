#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"

#include "MonitorUI/UI/FyndraSearch/FyndraSearch.h"

#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/SnapSearchInfo.h"
#include "WindowModule/Window/FyndraWnd.h"
#include "WindowModule/Window/PlaybackWnd.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/MenuRight.h"
#include "api/user/SiteManager.h"
#include "api/user/User.h"
#include "api/user/UserManager.h"
#include "base/Json.h"
#include "facade/InterfaceSetManager.h"
#include "facade/UIPluginMessage.h"
#include "widgets/WyMessageNotify.h"

#include <QDateTime>
#include <QImage>

namespace MonitorUI {

using namespace WindowModule;

CFyndraControl::CFyndraControl(QObject* pParent) : QObject(pParent) {}

void CFyndraControl::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    if (pManager)
        m_pFacade = pManager;
}

void CFyndraControl::SetWindowManager(CWindowContain* pContain, CWindowManager* pManager)
{
    m_pContain = pContain;
    m_pManager = pManager;
    if (pManager)
        connect(pManager, &CWindowManager::SignalWndGeneralEvent, this, &CFyndraControl::OnWndGeneralEvent,
                Qt::UniqueConnection);
}

int CFyndraControl::Reset()
{
    if (m_pManager)
        m_pManager->disconnect(this);
    m_pFacade = nullptr;
    m_pManager = nullptr;
    m_pContain = nullptr;
    return 0;
}

int CFyndraControl::FocusedIndex() const
{
    return m_pManager && m_pContain ? m_pContain->GetCurWndIndex() : -1;
}

void CFyndraControl::EnlargeFocused()
{
    int iMode = ShowMode_All;
    m_pContain->GetShowMode(iMode);
    m_iSavedShowMode = iMode;
    m_pContain->SetShowMode(ShowMode_Single);
}

void CFyndraControl::RestoreShowMode()
{
    if (m_pContain && m_iSavedShowMode == ShowMode_All)
        m_pContain->SetShowMode(ShowMode_All);
}

// Quick target search

void CFyndraControl::StartFyndra(int iPlayMode, const std::string& strDeviceId, int iSessionId)
{
    const int iWndIndex = FocusedIndex();
    if (iWndIndex < 0)
        return;
    // Without a window of that kind, or a live window without video, no picture would come, and the area would stay
    // enlarged.
    const bool bHasWnd = iPlayMode == SnapSource_Live
                             ? m_pManager->GetPreviewWnd(iWndIndex) && m_pManager->GetPreviewControl(iWndIndex)
                             : m_pManager->GetPlaybackWnd(iWndIndex) != nullptr;
    if (!bHasWnd)
        return;
    m_iSessionId = iSessionId;
    m_strDeviceId = strDeviceId;
    EnlargeFocused();

    if (CBaseVideoWnd* pVideo = m_pManager->GetVideoWnd(iWndIndex)) {
        CFyndraWnd* pFyndra = pVideo->GetFyndraWnd();
        if (!pFyndra) {
            pFyndra = pVideo->CreateFyndraWnd();
            pFyndra->SetWndIndexValue(iWndIndex);
            m_pManager->ConnectWndSignals(pFyndra);
            pFyndra->SetInterfaceSetManager(m_pFacade);
        }
        pFyndra->SetSearchEnabled(true);
        pFyndra->SetSessionId(m_iSessionId);
        pFyndra->SetDeviceID(m_strDeviceId);
    }

    if (iPlayMode == SnapSource_Live) {
        if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex))
            pWnd->CapturePreviewSearchPicture();
    } else if (iPlayMode == SnapSource_Playback) {
        if (CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex))
            pWnd->ReportQuickSearchStart();
    }
}

void CFyndraControl::ExitFyndra(int iPlayMode)
{
    const int iWndIndex = FocusedIndex();
    if (iWndIndex < 0)
        return;
    RestoreShowMode();
    if (iPlayMode == SnapSource_Live) {
        if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex))
            pWnd->CloseFyndraWnd();
    } else if (iPlayMode == SnapSource_Playback) {
        if (CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex))
            pWnd->ExitQuickSearch();
    }
}

void CFyndraControl::StartManualSearch(int iPlayMode, int iSessionId)
{
    const int iWndIndex = FocusedIndex();
    if (iWndIndex < 0)
        return;
    m_iSessionId = iSessionId;
    EnlargeFocused();
    if (iPlayMode == SnapSource_Live) {
        if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex))
            pWnd->StartManuSnapSearch();
    } else if (iPlayMode == SnapSource_Playback) {
        if (CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex))
            pWnd->ShowQuickSearchThumbnailCover();
    }
}

void CFyndraControl::ExitManualSearch(int iPlayMode, int iRestore)
{
    const int iWndIndex = FocusedIndex();
    if (iWndIndex < 0)
        return;
    if (iRestore != 0)
        RestoreShowMode();
    if (iPlayMode == SnapSource_Live) {
        if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex))
            pWnd->ExitManuSnapSearch();
    }
}

void CFyndraControl::StartFyndraManual(int iPlayMode)
{
    const int iWndIndex = FocusedIndex();
    if (iWndIndex < 0)
        return;
    if (iPlayMode == SnapSource_Live) {
        if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex))
            pWnd->StartFyndraMatting();
    } else if (iPlayMode == SnapSource_Playback) {
        if (CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex))
            pWnd->StartQuickSearchMatting();
    }
}

void CFyndraControl::ClosePlaybackFyndra(int iWndIndex)
{
    if (!m_pManager)
        return;
    if (CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex))
        pWnd->SaveQuickSearchPicture();
}

bool CFyndraControl::IsFyndraSearching() const
{
    const int iWndIndex = FocusedIndex();
    if (iWndIndex < 0)
        return false;
    const CBaseVideoWnd* pWnd = m_bPreviewMode ? static_cast<CBaseVideoWnd*>(m_pManager->GetPreviewWnd(iWndIndex))
                                               : static_cast<CBaseVideoWnd*>(m_pManager->GetPlaybackWnd(iWndIndex));
    return pWnd && pWnd->IsFyndraSearchEnabled();
}

// Window events

void CFyndraControl::OnWndGeneralEvent(int iWndIndex, Wnd_GeneralEvent_e iEvent, const QVariant& param1,
                                       const QVariant&)
{
    switch (iEvent) {
    case WndEvent_FyndraAborted:
        return RestoreShowMode();
    case WndEvent_FaceSearchByPic:
    case WndEvent_BodySearchByPic:
    case WndEvent_VehicleSearchByPic:
        return PostSearchByPicture(param1);
    case WndEvent_FyndraCaptureReady:
        return OpenOnCapture(iWndIndex, param1);
    case WndEvent_CloseFyndra: {
        const int iFocused = FocusedIndex();
        if (iFocused < 0)
            return;
        RestoreShowMode();
        if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iFocused))
            pWnd->CloseFyndraWnd();
        return;
    }
    default:
        return;
    }
}

void CFyndraControl::OnFyndraCaptureNotify(int iWndIndex, const QVariant& vtParam)
{
    OpenOnCapture(iWndIndex, vtParam);
}

void CFyndraControl::OpenOnCapture(int iWndIndex, const QVariant& param)
{
    if (!param.isValid() || !m_pManager)
        return;
    const SnapSearchInfo_t info =
        param.canConvert<SnapSearchInfo_t>() ? param.value<SnapSearchInfo_t>() : SnapSearchInfo_t();
    if (info.iType == SnapSource_Live) {
        if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex))
            pWnd->OpenFyndraSearch(info);
    } else if (info.iType == SnapSource_Playback) {
        if (CPlaybackWnd* pWnd = m_pManager->GetPlaybackWnd(iWndIndex))
            pWnd->OpenFyndraWnd(info, m_iSessionId);
    }
}

// Handing a picture to the search module

QString CFyndraControl::BuildSearchRequest(const SnapSearchInfo_t& info, int iMainSessionId, const QString& strSiteId)
{
    // A picture that does not load leaves the image text empty; the request goes out all the same.
    const QByteArray jpeg = FyndraGeometry::ImageToJpegBuffer(QImage(info.strCutPath));

    korm::Json::Value data;
    data["name"] = SearchPage;
    korm::Json::Value& query = data["extentData"]["query"];
    query["tabTypeName"] = info.strPage == SearchPage::Vehicle ? "2" : "1";
    query["tabTargetName"] = info.strPage == SearchPage::Body ? "2" : "1";
    query["captureTime"] = korm::Json::Int64(info.tmCapture);
    query["imageData"] = jpeg.toBase64().toStdString();
    query["timeStamp"] = std::to_string(QDateTime::currentMSecsSinceEpoch());
    query["MainSiteSessionId"] = std::to_string(iMainSessionId);
    if (!strSiteId.isEmpty())
        query["siteId"] = strSiteId.toStdString();
    return QString::fromLocal8Bit(data.toStyledString().c_str());
}

void CFyndraControl::PostSearchByPicture(const QVariant& param)
{
    const SnapSearchInfo_t info = param.value<SnapSearchInfo_t>();
    UserLogical::IUserManager* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    if (!pUsers)
        return;

    const QString strRequest = BuildSearchRequest(info, pUsers->GetSessionId(), GetSiteId());
    const auto pUser = pUsers->GetUser(pUsers->GetSessionId());
    if (!pUser || !pUser->HasMenuRight(MenuRight::SearchCenter)) {
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("No permissions."));
        return;
    }
    Vicore::CUIPluginMessage::Instance().PostEvent(
        {Vicore::PluginEvent::SwitchMenu, QStringList{MenuRight::SearchCenter, SearchModule, SearchModule, SearchPage},
         strRequest});
}

QString CFyndraControl::GetSiteId() const
{
    UserLogical::IUserManager* pUsers = m_pFacade ? m_pFacade->GetUserManager() : nullptr;
    if (!pUsers || m_iSessionId < 1 || m_iSessionId == pUsers->GetSessionId())
        return {};
    const auto pSites = pUsers->GetSiteManager();
    return pSites ? QString::number(pSites->GetSiteIdByLoginId(m_iSessionId)) : QString();
}

} // namespace MonitorUI
