/*
 * Plays an alarm's linked cameras in a grid of windows, by driving a window manager that works on
 * a container widget. The constructor builds only the container; Init creates the manager, and
 * until then the calls that need it return without effect. The pop-up sets a split and opens
 * cameras by window index, and sub stream requests are first adjusted to the number of streams the
 * channel has. Window events come back through two slots. A disarm request goes out as a signal,
 * then opens a dialog, whose answer leaves through signalBlockEvent.
 */
#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkVideoWndDlg.h"

#include "Corvane/LinkBusiness/AlarmLink/AlarmLinkRules.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/TemporaryDisarmDlg.h"
#include "WindowModule/Container/WindowContain.h"
#include "WindowModule/SiteChannelInfo.h"
#include "WindowModule/Window/PreviewWnd.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WindowManager/WindowManager.h"
#include "api/group/GroupManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/WyMessageNotify.h"

#include <QVBoxLayout>

namespace Corvane {

using namespace WindowModule;
namespace Rules = AlarmLinkRules;

namespace {

/// The container's property that holds the ground colour of its cells.
constexpr auto AreaColorProperty = "videoBgClr";

} // namespace

QAlarmLinkVideoWndDlg::QAlarmLinkVideoWndDlg(QWidget* parent) : QWidget(parent), m_pContain(new CWindowContain(this))
{
    if (objectName().isEmpty())
        setObjectName("QAlarmLinkVideoWndDlg");
    resize(671, 597);
    setWindowTitle("QAlarmLinkVideoWndDlg");

    // Linked cameras stay in the windows that the pop-up gave them.
    m_pContain->SetExchangeEnabled(false);
    // Read before SetSplitMode can overwrite the property, so that the container's own colour can
    // be put back later.
    m_areaColor = m_pContain->property(AreaColorProperty).value<QColor>();

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pContain);
}

QAlarmLinkVideoWndDlg::~QAlarmLinkVideoWndDlg() = default;

void QAlarmLinkVideoWndDlg::Init(Vicore::CInterfaceSetManager* pManager)
{
    // A second call keeps the first manager and interface set, so the signals below are not
    // connected twice.
    if (m_pManager)
        return;
    m_pInterfaceSetManager = pManager;
    m_pManager = new CWindowManager(this);
    // Connected before the manager is initialised, so that an event raised during its Init already
    // finds its slot.
    connect(m_pManager, &CWindowManager::SignalWndGeneralEvent, this, &QAlarmLinkVideoWndDlg::OnWndGeneralEvent);
    connect(m_pManager, &CWindowManager::sgnManagerEvent, this, &QAlarmLinkVideoWndDlg::OnManagerEvent);

    m_pManager->SetInterfaceSetManager(pManager);
    m_pManager->SetWindowContain(m_pContain);
    m_pManager->Init(false);

    CWindowConfig config;
    config.SetToolBarKind(ToolBarKind_AlarmLink);
    config.SetAreaKind(AreaKind_AlarmLink);
    config.SetWndOptions(WndOption_AlarmLinkData);
    m_pManager->SetWindowConfig(config);
}

void QAlarmLinkVideoWndDlg::UnInit()
{
    if (!m_pManager)
        return;
    // The windows are closed while the manager is still initialised.
    m_pManager->CloseAllWnd(false, false);
    m_pManager->UnInit();
}

void QAlarmLinkVideoWndDlg::UpdateVideoConfig(int iSubStreamWndCount)
{
    if (!m_pManager)
        return;
    // The three settings go in first, because ApplyStreamBySplit then acts on them for the windows
    // that are already open.
    m_pManager->SetAutoStreamEnabled(true);
    m_pManager->SetAutoStreamKindMask(AutoStream_Live);
    m_pManager->SetAutoStreamThreshold(iSubStreamWndCount);
    m_pManager->ApplyStreamBySplit();
}

void QAlarmLinkVideoWndDlg::CloseAllVideo()
{
    if (m_pManager)
        m_pManager->CloseAllWnd(false, false);
}

int QAlarmLinkVideoWndDlg::GetWndCount() const
{
    return m_pContain ? m_pContain->GetWndCount() : -1;
}

void QAlarmLinkVideoWndDlg::SetSplitMode(int iMode)
{
    if (!m_pManager || !m_pContain)
        return;
    // Restored on every call, so that the ground of an earlier single-window split does not stay
    // behind in a larger one.
    m_pContain->setProperty(AreaColorProperty, m_areaColor);
    const int iCount = Rules::WndCountOfSplitMode(iMode);
    // A count of zero means that the mode has no split of its own: the present split stays and
    // only the restored colour is painted.
    if (iCount == 0) {
        m_pContain->update();
        return;
    }
    m_pManager->SetSplitByCount(iCount);
    // Alpha 51 of 255 makes this ground one fifth opaque.
    if (iMode == Rules::SplitMode_1)
        m_pContain->setProperty(AreaColorProperty, SingleWndAreaColor);
    m_pContain->update();
}

int QAlarmLinkVideoWndDlg::FetchStreamCount(const QString& strCameraId, int iSessionId) const
{
    const auto pGroup = Vicore::GetGroup(m_pInterfaceSetManager, iSessionId);
    GroupLogical::ChannelInfo_t stuChannel;
    // An unknown session and an unknown channel both give -1, which OpenLinkVideo treats like a
    // count of 0: it keeps the requested stream.
    if (!pGroup || !pGroup->GetChannelInfoByCode(strCameraId.toStdString(), stuChannel))
        return -1;
    return stuChannel.iStreamCount;
}

void QAlarmLinkVideoWndDlg::OpenLinkVideo(int iWndIndex, int iAlarmType, const QString& strAlarmCode,
                                          const QString& strCameraId, int iStreamType, int iSessionId)
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetGroupManager()
        || !m_pInterfaceSetManager->GetUserManager() || !Vicore::GetGroup(m_pInterfaceSetManager, iSessionId)
        || !m_pManager)
        return;
    // The unsigned comparison checks both ends at once: -1 turns into 4294967295 and is refused
    // just like an index above the maximum.
    if (unsigned(iWndIndex) > unsigned(Rules::MaxLinkWndIndex)) {
        WYGUI::WyMessageNotify::Instance().AddTextNotification(tr("No window is available to open the linkage video."));
        return;
    }

    // A failed look-up leaves the requested stream.
    if (iStreamType == Rules::SubStream || iStreamType == Rules::SecondSubStream) {
        // Only the two sub stream types cost a channel look-up; another type is passed on as it
        // came.
        const int iStreams = FetchStreamCount(strCameraId, iSessionId);
        if (iStreams > 0)
            iStreamType = Rules::FallbackStreamType(iStreamType, iStreams);
    }

    SiteChannelInfo_t channel{strCameraId, iSessionId};
    m_pManager->OpenPreviewInWnd(iWndIndex, channel, iStreamType);
    // The alarm data goes to the preview window found at this index after the open; without one
    // there is nothing to label.
    if (CPreviewWnd* pWnd = m_pManager->GetPreviewWnd(iWndIndex))
        pWnd->SetWndAlarmInfo(strCameraId, iAlarmType, strAlarmCode, 0, 0);
}

void QAlarmLinkVideoWndDlg::UpdateWndPos()
{
    if (!m_pContain)
        return;
    for (int i = 0; i < m_pContain->GetWndCount(); ++i) {
        // An index may yield no window, so each pointer is checked.
        if (CBaseWnd* pWnd = m_pContain->GetWndByIndex(i))
            pWnd->MoveFloatWidgets();
    }
}

void QAlarmLinkVideoWndDlg::OnWndGeneralEvent(int /*iWndIndex*/, Wnd_GeneralEvent_e iEvent, const QVariant& /*param1*/,
                                              const QVariant& param2)
{
    if (iEvent == WndEvent_MouseRelease && m_pManager) {
        m_pManager->StopCurWndSound();
    } else if (iEvent == WndEvent_TemporaryDisarm) {
        // Emitted before the dialog appears, so that the pop-up can note the alarm concerned while
        // it is still the current one.
        emit signalDisarmRequested(param2);
        // One dialog serves all requests and is connected once. The QPointer turns null if the
        // dialog is destroyed, and the next request then builds a new one.
        if (!m_pDisarmDlg) {
            m_pDisarmDlg = new EventCenterUI::QTemporaryDisarmDlg(this);
            connect(m_pDisarmDlg, &EventCenterUI::QTemporaryDisarmDlg::SignalBlockAlarm, this,
                    &QAlarmLinkVideoWndDlg::OnBlockEvent);
        }
        // The value that comes with the request is the scope of the rights.
        m_pDisarmDlg->InitDialog(param2.toInt());
        // Modality has to be set before show to take effect. show returns at once, so alarms keep
        // arriving while the dialog is open, and the answer comes later through OnBlockEvent.
        m_pDisarmDlg->setModal(true);
        m_pDisarmDlg->show();
    }
}

void QAlarmLinkVideoWndDlg::OnManagerEvent(Wnd_ManagerEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    if (eEvent != ManagerEvent_ChannelOffline)
        return;
    // param1 carries the channel's text and param2 the window index. With "Gate" the untranslated
    // tip reads "Channel Gate is offline."; the field width of 0 adds no padding.
    const QString strText = tr("Channel %1 is offline").arg(param1.toString(), 0, QChar(' ')) + tr(".");
    if (!m_pManager)
        return;
    if (CBaseWnd* pWnd = m_pManager->GetWnd(param2.toInt())) {
        pWnd->SetWndTip(strText);
        pWnd->ClearCenterPixmap();
    }
}

// The dialog's answer does not say here which alarm it was opened for; it is passed on unchanged,
// and the pop-up holds that target.
void QAlarmLinkVideoWndDlg::OnBlockEvent(AlarmLogical::BlockAlarmParam_t struParam)
{
    emit signalBlockEvent(struParam);
}

} // namespace Corvane
