#include "pages/monitor/ResourcePanel.h"

#include "WindowModule/WindowManager/WindowManager.h"
#include "api/MenuRight.h"
#include "api/preview/PreviewManager.h"
#include "api/preview/PreviewTour.h"
#include "facade/ErrorCode.h"
#include "facade/GlobalInfo.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "facade/tree/GroupManagerModel.h"
#include "facade/tree/GroupSortFilterProxyModel.h"
#include "facade/tree/TreeWnd.h"
#include "pages/monitor/LiveView.h"
#include "widgets/Skin.h"
#include "widgets/WyEmptyPage.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WyMenu.h"
#include "widgets/WyMessageBox.h"
#include "widgets/WyMessageNotify.h"
#include "widgets/WyTabBars.h"

#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Pages {

using namespace Vicore;

namespace {

enum Tab_e { TreeTab, FavoritesTab, ViewsTab };
enum Role_e { IdRole = Qt::UserRole, ChannelRole, PlanRole };
constexpr int TourIntervals[] = {10, 30, 60, 120, 300};

CResourcePanel::Channels ChannelsOf(const QList<QListWidgetItem*>& items)
{
    CResourcePanel::Channels channels;
    for (const QListWidgetItem* pItem : items)
        channels.push_back(pItem->data(ChannelRole).value<TreeChannel_t>());
    return channels;
}

/// Its rows are dragged to windows like those of the tree.
class CChannelList : public WYGUI::WyListWidget
{
protected:
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override
    {
        auto* pData = new QMimeData;
        pData->setData(TreeDragFormat, EncodeTreeDrag(ChannelsOf(items)));
        return pData;
    }
};

QString FavoritesFile()
{
    return RMX::QCommon::GetLocalDataDirPath() + "/Favorites.ini";
}

/// Each user of each server has a list of their own.
QString FavoritesKey()
{
    std::string strUserId;
    std::string strUserName;
    const CGlobalInfo& login = CGlobalInfo::Instance();
    login.GetUserIdName(strUserId, strUserName);
    return QString("%1_%2/%3").arg(login.GetIP(), QString::number(login.GetPort()), QString::fromStdString(strUserId));
}

} // namespace

CResourcePanel::CResourcePanel(CInterfaceSetManager* pFacade, CLiveView& live, QWidget* pParent)
    : QFrame(pParent),
      m_pFacade(pFacade),
      m_live(live),
      m_pTabs(new WYGUI::WyTitleTabBar),
      m_pPages(new QStackedWidget),
      m_pTree(new CTreeWnd),
      m_pFavorites(new CChannelList),
      m_pViews(new WYGUI::WyListWidget)
{
    m_pTabs->setObjectName("resourceTabs");
    m_pFavorites->setObjectName("favoriteList");
    m_pFavorites->setDragEnabled(true);
    m_pViews->setObjectName("viewList");
    for (const QString& strTitle : {tr("Resources"), tr("Favorites"), tr("Views")})
        m_pTabs->addTab(strTitle);
    m_pTabs->setTabVisible(FavoritesTab, live.Manager().HasMenuRight(MenuRight::Favorites));
    m_pPages->addWidget(CreateTreeTab());
    m_pPages->addWidget(CreateListTab(*m_pFavorites, tr("No favorites")));
    m_pPages->addWidget(CreateListTab(*m_pViews, tr("No views")));

    auto* pColumn = new QVBoxLayout(this);
    pColumn->setContentsMargins(8, 0, 8, 8);
    pColumn->setSpacing(8);
    pColumn->addWidget(m_pTabs);
    pColumn->addWidget(m_pPages, 1);

    OfferMenu(*m_pTree, &CResourcePanel::FillChannelMenu);
    OfferMenu(*m_pFavorites, &CResourcePanel::FillChannelMenu);
    OfferMenu(*m_pViews, &CResourcePanel::FillViewMenu);
    connect(m_pTabs, &QTabBar::currentChanged, this, &CResourcePanel::OnTabChanged);
    connect(m_pTree, &CTreeWnd::SignalChannelsActivated, this, &CResourcePanel::SignalOpenChannels);
    connect(m_pFavorites, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* pItem) { emit SignalOpenChannels(ChannelsOf({pItem})); });
    connect(m_pViews, &QListWidget::itemActivated, this, &CResourcePanel::OpenViewItem);
    connect(&live, &CLiveView::SignalAddToFavorites, this, &CResourcePanel::AddFavorites);
    connect(&live, &CLiveView::SignalViewSaved, this, [this] {
        m_pTabs->setCurrentIndex(ViewsTab);
        LoadViews();
    });
}

QWidget* CResourcePanel::CreateTreeTab()
{
    auto* pFilter = new CGroupSortFilterProxyModel(CBasicGroupModel::Instance(), this);
    m_pTree->CreateTreeWnd(pFilter);
    auto* pSearch = new WYGUI::WySearchEdit;
    pSearch->setObjectName("edtSearchDevices");
    pSearch->setPlaceholderText(tr("Search"));
    connect(pSearch, &WYGUI::WySearchEdit::SignalSearchBtnClicked, pFilter, &CGroupSortFilterProxyModel::SetFilterText);

    auto* pTab = new QWidget;
    auto* pColumn = new QVBoxLayout(pTab);
    pColumn->setContentsMargins({});
    pColumn->setSpacing(8);
    pColumn->addWidget(pSearch);
    pColumn->addWidget(m_pTree, 1);
    return pTab;
}

QWidget* CResourcePanel::CreateListTab(QListWidget& list, const QString& strEmptyText)
{
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setIconSize({20, 20});
    auto* pEmpty = new WYGUI::WyEmptyPage;
    pEmpty->SetText(strEmptyText);

    auto* pTab = new QStackedWidget;
    pTab->addWidget(pEmpty);
    pTab->addWidget(&list);
    const auto update = [pTab, &list] { pTab->setCurrentIndex(list.count() > 0); };
    connect(list.model(), &QAbstractItemModel::rowsInserted, pTab, update);
    connect(list.model(), &QAbstractItemModel::modelReset, pTab, update, Qt::QueuedConnection);
    return pTab;
}

// The lists are read when they come into sight, as another monitor centre may have changed them.
void CResourcePanel::OnTabChanged(int iTab)
{
    m_pPages->setCurrentIndex(iTab);
    if (iTab == FavoritesTab)
        LoadFavorites();
    else if (iTab == ViewsTab)
        LoadViews();
}

void CResourcePanel::SetLive(bool bLive)
{
    m_bLive = bLive;
    if (!bLive && m_pTabs->currentIndex() == ViewsTab)
        m_pTabs->setCurrentIndex(TreeTab);
    m_pTabs->setTabVisible(ViewsTab, bLive);
}

CResourcePanel::Channels CResourcePanel::GetSelectedChannels() const
{
    if (m_pTabs->currentIndex() == FavoritesTab)
        return ChannelsOf(m_pFavorites->selectedItems());
    return m_pTree->GetSelectedChannels();
}

// Menus

void CResourcePanel::OfferMenu(QWidget& view, void (CResourcePanel::*fill)(QMenu&))
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this, [this, fill] {
        auto* pMenu = new WYGUI::WyMenu(this);
        pMenu->setAttribute(Qt::WA_DeleteOnClose);
        (this->*fill)(*pMenu);
        if (pMenu->isEmpty())
            delete pMenu;
        else
            pMenu->popup(QCursor::pos());
    });
}

void CResourcePanel::AddTourMenu(QMenu& menu, const std::function<void(int)>& start)
{
    QMenu* pIntervals = menu.addMenu(tr("Start Tour"));
    for (const int iSeconds : TourIntervals) {
        const QString strText = iSeconds < 60 ? tr("Every %1 s").arg(iSeconds) : tr("Every %1 min").arg(iSeconds / 60);
        pIntervals->addAction(strText, this, [start, iSeconds] { start(iSeconds); });
    }
}

void CResourcePanel::FillChannelMenu(QMenu& menu)
{
    const Channels channels = GetSelectedChannels();
    if (channels.empty())
        return;
    menu.addAction(tr("Open"), this, [this, channels] { emit SignalOpenChannels(channels); });
    if (m_bLive)
        AddCameraActions(menu, channels.front());
    if (m_bLive && channels.size() > 1)
        AddTourMenu(menu, [this, channels](int iSeconds) { m_live.StartChannelTour(channels, iSeconds); });

    if (m_pTabs->currentIndex() == FavoritesTab) {
        menu.addAction(tr("Remove from Favorites"), this, [this] {
            QStringList favorites = ReadFavorites();
            for (const QListWidgetItem* pItem : m_pFavorites->selectedItems())
                favorites.removeAll(pItem->data(IdRole).toString());
            WriteFavorites(favorites);
        });
    } else if (m_pTabs->isTabVisible(FavoritesTab)) {
        QStringList ids;
        QStringList siteNames;
        for (const TreeChannel_t& channel : channels) {
            ids << QString::fromStdString(channel.strChannelId);
            siteNames << QString::fromStdString(m_live.Manager().GetSiteName(channel.iSessionId));
        }
        menu.addAction(tr("Add to Favorites"), this, [=] { AddFavorites(ids, siteNames); });
    }
}

/// The ways to open a camera together with those that it works with.
void CResourcePanel::AddCameraActions(QMenu& menu, const TreeChannel_t& channel)
{
    if (m_live.HasLinkedVideo(channel))
        menu.addAction(tr("Open Linked Video"), this, [=] { m_live.OpenLinkedVideo(channel); });
    if (m_live.IsCallable(channel)) {
        menu.addAction(tr("Call"), this, [=] { m_live.OpenIntercom(channel, false); });
        menu.addAction(tr("Call with Video"), this, [=] { m_live.OpenIntercom(channel, true); });
    }
    FishDomeLogical::FishDomeLink_t link;
    if (m_live.Manager().FishDomeQuery(channel.strChannelId, link, channel.iSessionId))
        menu.addAction(tr("Open Fisheye and Dome"), this, [=] { m_live.OpenFishDomePair(link, channel.iSessionId); });

    GroupLogical::DeviceChannels_t device;
    const auto pGroup = GetGroup(m_pFacade, channel.iSessionId);
    if (!pGroup || !pGroup->QueryDeviceInfo(GroupLogical::DeviceIdOfChannel(channel.strChannelId), device))
        return;
    const auto lenses = device.Channels(GroupLogical::ChannelKind_e::Video);
    if (lenses.size() > 1 && !device.stuDevice.IsRecorder()
        && std::any_of(lenses.begin(), lenses.end(), std::mem_fn(&GroupLogical::ChannelInfo_t::IsPtz)))
        menu.addAction(tr("Open All Lenses"), this, [=] { m_live.OpenLenses(channel, lenses.size()); });
}

// Favourites

QStringList CResourcePanel::ReadFavorites() const
{
    return QSettings(FavoritesFile(), QSettings::IniFormat).value(FavoritesKey()).toStringList();
}

void CResourcePanel::WriteFavorites(const QStringList& favorites)
{
    QSettings(FavoritesFile(), QSettings::IniFormat).setValue(FavoritesKey(), favorites);
    LoadFavorites();
}

void CResourcePanel::AddFavorites(const QStringList& channelIds, const QStringList& siteNames)
{
    if (channelIds.isEmpty())
        return;
    QStringList favorites = ReadFavorites();
    for (int i = 0; i < channelIds.size(); ++i)
        favorites << channelIds[i] + ';' + siteNames.value(i);
    favorites.removeDuplicates();
    WriteFavorites(favorites);
    WYGUI::WyMessageNotify::Instance().AddSuccessNotification(tr("Added to favorites."));
}

TreeChannel_t CResourcePanel::ChannelOfFavorite(const QString& strFavorite) const
{
    return {m_live.Manager().GetSessionOfSite(strFavorite.section(';', 1).toStdString()),
            strFavorite.section(';', 0, 0).toStdString()};
}

// One whose channel is out of reach is kept, but not listed.
void CResourcePanel::LoadFavorites()
{
    m_pFavorites->clear();
    for (const QString& strFavorite : ReadFavorites()) {
        const TreeChannel_t favorite = ChannelOfFavorite(strFavorite);
        GroupLogical::ChannelInfo_t channel;
        GroupLogical::DeviceInfo_t device;
        const auto pGroup = GetGroup(m_pFacade, favorite.iSessionId);
        if (!pGroup || !pGroup->GetChannelInfoByCode(favorite.strChannelId, channel)
            || !pGroup->GetDevInfoByChnID(favorite.strChannelId, device))
            continue;

        const QIcon icon =
            CTreeNodeIcon::GetIcon(CTreeNodeType::ChangeChnlTypeFromDGP(channel, device), channel.eStatus);
        auto* pItem = new QListWidgetItem(icon, QString::fromStdString(channel.strName), m_pFavorites);
        pItem->setData(IdRole, strFavorite);
        pItem->setData(ChannelRole, QVariant::fromValue(favorite));
    }
}

// Views and tour plans

void CResourcePanel::LoadViews()
{
    m_pViews->clear();
    const auto add = [this](const char* szIcon, const std::string& strName, int iRole, const QVariant& id) {
        (new QListWidgetItem(QIcon(RMX::IconPath(szIcon)), QString::fromStdString(strName), m_pViews))
            ->setData(iRole, id);
    };
    if (const auto pViews = m_pFacade->GetGroupManager()->GetViewSource()) {
        for (const GroupLogical::View_t& view : pViews->GetViews())
            add("20_video_window_4.svg", view.strName, IdRole, QString::fromStdString(view.strId));
    }
    if (const auto pPlans = m_pFacade->GetPreviewManager()->GetTourPlanSource(WyPluginAPI::CurrentSession)) {
        for (const PreviewLogical::TourPlan_t& plan : pPlans->GetTourPlans())
            add("20_general_cruise.svg", plan.strName, PlanRole, plan.iId);
    }
}

void CResourcePanel::OpenViewItem(const QListWidgetItem* pItem)
{
    if (const int iPlanId = pItem->data(PlanRole).toInt())
        return m_live.StartTourPlan(iPlanId);
    GroupLogical::View_t view;
    const auto pViews = m_pFacade->GetGroupManager()->GetViewSource();
    if (pViews && pViews->GetView(pItem->data(IdRole).toString().toStdString(), view))
        m_live.ShowView(view);
    else
        QTimer::singleShot(0, this, &CResourcePanel::LoadViews);
}

void CResourcePanel::FillViewMenu(QMenu& menu)
{
    const QList<QListWidgetItem*> items = m_pViews->selectedItems();
    std::vector<std::string> viewIds;
    for (const QListWidgetItem* pItem : items) {
        if (pItem->data(IdRole).isValid())
            viewIds.push_back(pItem->data(IdRole).toString().toStdString());
    }
    if (items.size() == 1)
        menu.addAction(viewIds.empty() ? tr("Start Tour") : tr("Open"), this,
                       [this, item = *items[0]] { OpenViewItem(&item); });
    if (viewIds.size() > 1)
        AddTourMenu(menu, [this, viewIds](int iSeconds) { m_live.StartViewTour(viewIds, iSeconds); });
    if (!viewIds.empty())
        menu.addAction(tr("Delete"), this, [this, viewIds] { DeleteViews(viewIds); });
}

void CResourcePanel::DeleteViews(std::vector<std::string> viewIds)
{
    const QPointer<CResourcePanel> self(this);
    if (!WYGUI::WyMessageBox::Confirm(this, tr("Prompt Message"),
                                      tr("Are you sure you want to delete the selected views?"))
        || !self)
        return;
    const auto pViews = m_pFacade->GetGroupManager()->GetViewSource();
    for (const std::string& strId : viewIds) {
        if (const int iResult = pViews ? pViews->DeleteView(strId) : 0) {
            WYGUI::WyMessageNotify::Instance().AddErrorNotification(
                CErrorCode::GetErroCodeInfor(tr("Failed to delete the view."), iResult));
        }
    }
    LoadViews();
}

} // namespace Pages
