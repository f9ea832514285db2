#pragma once

#include "facade/tree/TreeNode.h"

#include <QFrame>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QStackedWidget;
class QTabBar;

namespace Vicore {
class CInterfaceSetManager;
class CTreeWnd;
} // namespace Vicore

namespace Pages {

class CLiveView;

/// The side of a monitor centre: the device tree, the user's favourite channels, and the site's views and tour plans.
class CResourcePanel : public QFrame
{
    Q_OBJECT

public:
    using Channels = std::vector<Vicore::TreeChannel_t>;

    CResourcePanel(Vicore::CInterfaceSetManager* pFacade, CLiveView& live, QWidget* pParent = nullptr);

    /// Views and tours are offered only beside the live view.
    void SetLive(bool bLive);
    Channels GetSelectedChannels() const;

signals:
    void SignalOpenChannels(const std::vector<Vicore::TreeChannel_t>& channels);

private:
    QWidget* CreateTreeTab();
    QWidget* CreateListTab(QListWidget& list, const QString& strEmptyText);
    void OnTabChanged(int iTab);
    void OfferMenu(QWidget& view, void (CResourcePanel::*fill)(QMenu&));
    void AddTourMenu(QMenu& menu, const std::function<void(int iSeconds)>& start);
    void FillChannelMenu(QMenu& menu);
    void AddCameraActions(QMenu& menu, const Vicore::TreeChannel_t& channel);

    // Favourites, each "<channel id>;<site name>"
    QStringList ReadFavorites() const;
    void WriteFavorites(const QStringList& favorites);
    void AddFavorites(const QStringList& channelIds, const QStringList& siteNames);
    void LoadFavorites();
    Vicore::TreeChannel_t ChannelOfFavorite(const QString& strFavorite) const;

    // Views and tour plans
    void LoadViews();
    void OpenViewItem(const QListWidgetItem* pItem);
    void FillViewMenu(QMenu& menu);
    void DeleteViews(std::vector<std::string> viewIds);

    Vicore::CInterfaceSetManager* const m_pFacade;
    CLiveView& m_live;
    bool m_bLive = true;

    QTabBar* const m_pTabs;
    QStackedWidget* const m_pPages;
    Vicore::CTreeWnd* const m_pTree;
    QListWidget* const m_pFavorites;
    QListWidget* const m_pViews;
};

} // namespace Pages
