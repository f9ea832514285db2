// The work on a picture: drawing a rectangle over it, the device's quick target search, and the search by picture.

#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"

#include "MonitorUI/UI/EventInfoView/Private/FyndraPicState.h"
#include "MonitorUI/UI/EventInfoView/Private/SearchRequest.h"
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "MonitorUI/UI/FyndraSearch/FyndraSearchEx.h"
#include "WindowModule/SnapSearchInfo.h"
#include "api/MenuRight.h"
#include "api/user/User.h"
#include "api/user/UserManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

#include <QDateTime>

namespace MonitorUI {

namespace {

/// What the cover offers: a search of a face, a body or a vehicle, but no search by thumbnail.
constexpr int MattingMenuMask = 14;
constexpr int ManualMatting = 1;
constexpr int FyndraMatting = 2;

} // namespace

bool CPicWnd::IsMattingActive() const
{
    return m_pFrameMatting && m_pFrameMatting->IsMattingActive();
}

bool CPicWnd::IsOverlayEnabled() const
{
    return m_pFyndraSearch && m_pFyndraSearch->IsSearchEnabled();
}

bool CPicWnd::IsBusy() const
{
    return IsMattingActive() || (IsOverlayEnabled() && m_pFyndraSearch->IsWaiting());
}

void CPicWnd::UpdateOverlayRect()
{
    if (IsOverlayEnabled())
        m_pFyndraSearch->SetPictureRect(m_rcPicture);
}

WindowModule::SnapSearchInfo_t CPicWnd::CaptureRecord() const
{
    WindowModule::SnapSearchInfo_t stuRecord;
    stuRecord.tmCapture = m_nCaptureTime;
    stuRecord.strChannelId = QString::fromStdString(m_strChannelId);
    return stuRecord;
}

void CPicWnd::PlaceFrameMatting(const QRect& rcPicture)
{
    const QSize video(rcPicture.width() - 1, rcPicture.height() - 1);
    const QMargins margins = CFrameMatting::GetCoverMargins();
    m_pFrameMatting->setFixedSize(CFrameMatting::GetCoverSize(video));
    m_pFrameMatting->SetVideoRect(QRect(QPoint(margins.left(), margins.top()), video));
    m_pFrameMatting->move(rcPicture.left() - margins.left(), rcPicture.top() - margins.top());
}

void CPicWnd::ShowFrameMatting()
{
    if (!m_pFrameMatting) {
        m_pFrameMatting = new CFrameMatting(this, 1);
        m_pFrameMatting->setWindowFlags(windowFlags());
        connect(m_pFrameMatting, &CFrameMatting::SignalMattingExit, this, &CPicWnd::SignalMattingExit);
        connect(m_pFrameMatting, &CFrameMatting::SignalFaceSearch, this, &CPicWnd::OnFaceSearchByPic);
        connect(m_pFrameMatting, &CFrameMatting::SignalVehicleSearch, this, &CPicWnd::OnVehicleSearchByPic);
        connect(m_pFrameMatting, &CFrameMatting::SignalBodySearch, this, &CPicWnd::OnBodySearchByPic);
    }
    PlaceFrameMatting(GetPictureRect());
    m_pFrameMatting->SetMattingEnabled(true);
    m_pFrameMatting->raise();
    m_pFrameMatting->SetSelectInfo(CaptureRecord());
    m_pFrameMatting->SetMattingActive();
}

void CPicWnd::StartMattingManual()
{
    ShowFrameMatting();
    m_pFrameMatting->SetMattingType(ManualMatting);
    m_pFrameMatting->SetMenuMask(MattingMenuMask);
}

void CPicWnd::StartMattingFyndra()
{
    ShowFrameMatting();
    m_pFrameMatting->SetMattingType(FyndraMatting);
    m_pFrameMatting->SetMenuMask(MattingMenuMask);
}

void CPicWnd::SetMattingEnabled(bool bEnabled)
{
    if (IsMattingActive())
        m_pFrameMatting->SetMattingEnabled(bEnabled);
}

void CPicWnd::CreateFyndraSearch()
{
    if (m_pFyndraSearch)
        return;
    m_pFyndraSearch = m_iShowMode == Zoomable ? new CFyndraSearchEx(this) : new CFyndraSearch(this);
    m_pFyndraSearch->SetInterfaceSetManager(m_pInterfaceSetManager);
    connect(m_pFyndraSearch, &CFyndraSearch::SignalJumpFyndraSearch, this, &CPicWnd::OnJumpFyndraSearch);
    connect(m_pFyndraSearch, &CFyndraSearch::SignalFyndraManuSearchEnable, this,
            &CPicWnd::SignalFyndraManuSearchEnable);
    connect(m_pFyndraSearch, &CFyndraSearch::SignalWiattingStateChange, this, &CPicWnd::SignalWiattingStateChange);
    connect(m_pFyndraSearch, &CFyndraSearch::SingalMouseRelaseEvent, this, &CPicWnd::OnFyndraWndMouseRelaseEvent);
}

void CPicWnd::StartFyndraSearch(const std::string& strDeviceId)
{
    CreateFyndraSearch();
    m_pFyndraSearch->SetSearchEnabled(true);
    const QRect area = m_iShowMode == Fit ? GetPictureRect() : rect();
    m_pFyndraSearch->setGeometry(area);
    m_pFyndraSearch->setFixedSize(area.size());
    m_pFyndraSearch->SetVideoRect(QRect(QPoint(0, 0), area.size()));
    m_pFyndraSearch->SetOverlayVisible(true);
    m_pFyndraSearch->SetCaptureInfo(CaptureRecord());
    m_pFyndraSearch->SetCaptureSize(m_iPicWidth, m_iPicHeight);
    m_pFyndraSearch->StartFyndarSeach(m_strSourcePicPath, strDeviceId, m_iSessionId);
    UpdateOverlayRect();
}

void CPicWnd::ShowFyndraTargets(const QVector<FyndraTarget_t>& vecTargets)
{
    CreateFyndraSearch();
    m_pFyndraSearch->SetSearchEnabled(true);
    const QRect area = GetPictureRect();
    m_pFyndraSearch->setGeometry(area);
    m_pFyndraSearch->setFixedSize(area.size());
    m_pFyndraSearch->SetVideoRect(QRect(QPoint(0, 0), area.size()));
    m_pFyndraSearch->SetOverlayVisible(true);
    m_pFyndraSearch->SetCaptureSize(m_iPicWidth, m_iPicHeight);
    m_pFyndraSearch->SetCaptureInfo(CaptureRecord());
    m_pFyndraSearch->SetImagePath(m_strSourcePicPath);
    UpdateOverlayRect();
    m_pFyndraSearch->SetTargets(vecTargets);
}

void CPicWnd::ExitFyndraAndMatting()
{
    if (IsMattingActive())
        m_pFrameMatting->ExitMatting();
    if (IsOverlayEnabled()) {
        m_pFyndraSearch->ResetView();
        m_pFyndraSearch->hide();
    }
}

void CPicWnd::ReleaseFyndraSearch()
{
    if (m_pFyndraSearch)
        m_pFyndraSearch->ResetInterfaceSetManager();
}

void CPicWnd::RestoreMatting(int iMattingType, const FyndraPicState_t& stuState)
{
    ShowFrameMatting();
    m_pFrameMatting->SetMattingType(iMattingType);
    m_pFrameMatting->SetMenuMask(MattingMenuMask);
    if (!stuState.rcMattingSelect.isEmpty()) {
        m_pFrameMatting->SetSelectRect(stuState.rcMattingSelect);
        m_pFrameMatting->ShowSelection(stuState.rcMattingVideo);
    }
}

void CPicWnd::RestoreFyndraState(const FyndraPicState_t& stuState)
{
    switch (stuState.iFyndraState) {
    case 0:
        ExitFyndraAndMatting();
        break;
    case 1:
        RestoreMatting(ManualMatting, stuState);
        break;
    case 2:
        ShowFyndraTargets(stuState.vecTargetRects);
        break;
    case 3:
        ShowFyndraTargets(stuState.vecTargetRects);
        RestoreMatting(FyndraMatting, stuState);
        break;
    default:
        break;
    }
}

QRect CPicWnd::GetMattingSelectRect() const
{
    return m_pFrameMatting ? m_pFrameMatting->GetSelectRect() : QRect();
}

QRect CPicWnd::GetMattingVideoRect() const
{
    return m_pFrameMatting ? m_pFrameMatting->GetVideoRect() : QRect();
}

QVector<FyndraTarget_t> CPicWnd::GetFyndraTargetRects() const
{
    return m_pFyndraSearch ? m_pFyndraSearch->GetTargetRects() : QVector<FyndraTarget_t>();
}

void CPicWnd::OnFyndraWndMouseRelaseEvent()
{
    m_bDragging = false;
}

void CPicWnd::SearchBySelection(const QRect& rect, const char* szPage)
{
    if (!m_pFrameMatting)
        return;
    QRect rcPicture = GetPictureRect();
    WindowModule::SnapSearchInfo_t stuRequest = m_pFrameMatting->GetSelectInfo();
    QRect rcSelection = rect;
    if (m_iShowMode == Zoomable) {
        // The part of the zoomed picture that is scrolled out of the window lies before the selection.
        rcPicture = m_rcPicture.translated(-m_rcPicture.topLeft());
        const int dx = -m_rcPicture.left();
        const int dy = -m_rcPicture.top();
        rcSelection.translate(dx > 0 ? dx : 0, dy > 0 ? dy : 0);
    }
    stuRequest.strCutPath = CFrameMatting::SaveMattingPicture(rcSelection, rcPicture, m_strSourcePicPath);
    stuRequest.strPage = szPage;
    GoToSearchCenter(QVariant::fromValue(stuRequest));
}

void CPicWnd::OnFaceSearchByPic(const QRect& rect)
{
    SearchBySelection(rect, WindowModule::SearchPage::Face);
}

void CPicWnd::OnBodySearchByPic(const QRect& rect)
{
    SearchBySelection(rect, WindowModule::SearchPage::Body);
}

void CPicWnd::OnVehicleSearchByPic(const QRect& rect)
{
    SearchBySelection(rect, WindowModule::SearchPage::Vehicle);
}

void CPicWnd::OnJumpFyndraSearch(int iObjectType, const QString& strPath)
{
    if (!m_pFyndraSearch)
        return;
    const std::map<int, const char*> pages = {{FyndraTarget_Face, WindowModule::SearchPage::Face},
                                              {FyndraTarget_Body, WindowModule::SearchPage::Body},
                                              {FyndraTarget_Vehicle, WindowModule::SearchPage::Vehicle}};
    const auto itPage = pages.find(iObjectType);
    if (itPage == pages.end())
        return;
    WindowModule::SnapSearchInfo_t stuRequest = m_pFyndraSearch->GetCaptureInfo();
    stuRequest.strCutPath = strPath;
    stuRequest.strPage = itPage->second;
    GoToSearchCenter(QVariant::fromValue(stuRequest));
}

// Search by picture

void CPicWnd::GoToSearchCenter(const QVariant& vtRequest)
{
    WindowModule::SnapSearchInfo_t stuRequest;
    // A cut-out that could not be saved still opens the search, without a picture.
    if (vtRequest.canConvert<WindowModule::SnapSearchInfo_t>())
        stuRequest = vtRequest.value<WindowModule::SnapSearchInfo_t>();

    auto* pUsers = m_pInterfaceSetManager ? m_pInterfaceSetManager->GetUserManager() : nullptr;
    if (!pUsers)
        return;
    const auto pUser = pUsers->GetUser(pUsers->GetSessionId());
    if (!pUser || !pUser->HasMenuRight(MenuRight::SearchCenter))
        return WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("No permissions."));

    const std::string strJson = SearchRequest::MakeQueryJson(stuRequest, QDateTime::currentMSecsSinceEpoch());
    Vicore::CUIPluginMessage::Instance().PostEvent(SearchRequest::MakeMessage(strJson));
    emit SignalGoToSearch();
}

} // namespace MonitorUI
