#include "WindowModule/WindowManager/WindowManager.h"
#include "base/Xml.h"
#include "facade/QCommon.h"
#include "facade/UIPluginMessage.h"
#include "pages/frame/Page.h"
#include "pages/monitor/LiveView.h"
#include "pages/monitor/PlaybackView.h"
#include "pages/monitor/ResourcePanel.h"
#include "widgets/Skin.h"
#include "widgets/WyTabBars.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Pages {
namespace {

constexpr auto ModuleName = "MonitorCenter";
constexpr int SideWidth = 272;
constexpr int MinSideWidth = 232;

/// Where an operator watches: the resources at the left, and beside them the live view or the playback.
class CMonitorCenterPage : public CPage
{
    Q_DECLARE_TR_FUNCTIONS(Pages::CMonitorCenterPage)

public:
    CMonitorCenterPage(const PageContext_t& context, QWidget* parent);

    void OnEvent(int iEvent, const QVariant& first, const QVariant& second) override;
    void OnSiteRemoved(int iSessionId) override;

private:
    enum Mode_e { LiveMode, PlaybackMode };

    void LayOut();
    void ShowMode(int iMode);
    CPlayerView& CurrentView() const { return *static_cast<CPlayerView*>(m_pViews->currentWidget()); }
    void SaveWindowState(const QString& strState) const;

    QTabBar* const m_pModes = new WYGUI::WyBlockTabBar;
    QStackedWidget* const m_pViews = new QStackedWidget;
    CLiveView* const m_pLive;
    CPlaybackView* m_pPlayback = nullptr; // made when it is first wanted
    CResourcePanel* const m_pResources;
    QString m_strCustomName;
};

CMonitorCenterPage::CMonitorCenterPage(const PageContext_t& context, QWidget* parent)
    : CPage(context, parent),
      m_pLive(new CLiveView(Facade(), WidgetId().mid(qstrlen(ModuleName)).toInt())),
      m_pResources(new CResourcePanel(Facade(), *m_pLive))
{
    m_pModes->setObjectName("monitorModes");
    m_pModes->setExpanding(true);
    m_pModes->addTab(tr("Live View"));
    m_pModes->addTab(tr("Playback"));
    m_pViews->addWidget(m_pLive);
    LayOut();

    connect(m_pModes, &QTabBar::currentChanged, this, &CMonitorCenterPage::ShowMode);
    connect(m_pResources, &CResourcePanel::SignalOpenChannels, this,
            [this](const CResourcePanel::Channels& channels) { CurrentView().OpenChannels(channels); });

    // Its children have been polished while they were laid out; the sheet has to reach them too.
    RMX::ApplyStyleSheet(this, "Pages", "MonitorCenter.qss");
}

void CMonitorCenterPage::LayOut()
{
    auto* pSide = new QFrame;
    pSide->setObjectName("monitorSide");
    pSide->setMinimumWidth(MinSideWidth);
    auto* pModeRow = new QHBoxLayout;
    pModeRow->setContentsMargins(8, 6, 8, 2);
    pModeRow->addWidget(m_pModes);
    auto* pColumn = new QVBoxLayout(pSide);
    pColumn->setContentsMargins({});
    pColumn->setSpacing(4);
    pColumn->addLayout(pModeRow);
    pColumn->addWidget(m_pResources, 1);

    auto* pSplitter = new QSplitter;
    pSplitter->setObjectName("monitorSplitter");
    pSplitter->addWidget(pSide);
    pSplitter->addWidget(m_pViews);
    pSplitter->setCollapsible(1, false);
    pSplitter->setStretchFactor(1, 1);
    pSplitter->setSizes({SideWidth, SideWidth});

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->addWidget(pSplitter);
}

void CMonitorCenterPage::ShowMode(int iMode)
{
    if (iMode == PlaybackMode && !m_pPlayback) {
        m_pPlayback = new CPlaybackView(Facade());
        m_pViews->addWidget(m_pPlayback);
        connect(m_pPlayback, &CPlaybackView::SignalSearchClicked, this,
                [this] { m_pPlayback->Search(m_pResources->GetSelectedChannels()); });
    }
    m_pViews->setCurrentIndex(iMode);
    m_pResources->SetLive(iMode == LiveMode);
    CurrentView().setFocus();
}

void CMonitorCenterPage::OnEvent(int iEvent, const QVariant& first, const QVariant& second)
{
    namespace PluginEvent = Vicore::PluginEvent;
    if (iEvent == PluginEvent::TabRenamed) {
        m_strCustomName = second.toBool() ? first.toString() : QString();
    } else if (iEvent == PluginEvent::SaveState && first == WidgetId()) {
        SaveWindowState(second.toString());
    } else if (iEvent == PluginEvent::OpenAlarmLinkVideo && first == WidgetId()) {
        m_pModes->setCurrentIndex(LiveMode);
        m_pLive->ShowAlarmVideo(second.value<Vicore::CAlarmFrame::LinkVideoInfo_t>());
    }
}

void CMonitorCenterPage::OnSiteRemoved(int iSessionId)
{
    for (const CPlayerView* pView : findChildren<CPlayerView*>())
        pView->Manager().CloseSessionAndDetach(iSessionId);
}

/// A tab that is open at the exit comes with "maximised:main window:x:y", and is opened again at the next login. One
/// that the user has closed comes without, and is forgotten.
void CMonitorCenterPage::SaveWindowState(const QString& strState) const
{
    const std::string strPath = RMX::QCommon::GetLocalDataDirPath().toStdString() + "/MonitorCenterInfo.xml";
    const QByteArray name = WidgetId().toLatin1();
    pugi::xml_document document;
    korm::LoadXml(document, strPath);
    pugi::xml_node scheme = document.child("MonitorScheme");
    if (!scheme) {
        document.reset();
        scheme = document.append_child("MonitorScheme");
    }
    scheme.remove_child(scheme.find_child_by_attribute("Task", "name", name));

    enum { Maximized, MainWindow, X, Y, FieldCount };
    if (const QStringList fields = strState.split(':'); fields.size() == FieldCount) {
        pugi::xml_node task = scheme.append_child("Task");
        task.append_attribute("name") = name.constData();
        task.append_attribute("customName") = qUtf8Printable(m_strCustomName);
        task.append_attribute("useCustomName") = int(!m_strCustomName.isEmpty());
        task.append_attribute("mainWindow") = fields[MainWindow].toInt();
        task.append_attribute("posX") = fields[X].toInt();
        task.append_attribute("posY") = fields[Y].toInt();
        task.append_attribute("maximized") = fields[Maximized].toInt();
        task.append_attribute("screenNum") = QGuiApplication::screens().indexOf(screen());
    }
    korm::SaveXml(document, strPath);
}

MODULE_PAGE(CMonitorCenterPage, ModuleName)

} // namespace
} // namespace Pages
