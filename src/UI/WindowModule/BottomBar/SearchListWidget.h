#pragma once

#include "WindowModule/Cover/WndCover.h"

#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace WindowModule {

enum SearchItemType_e : int {
    SearchItem_Tripwire = 0,
    SearchItem_Area = 1,
    SearchItem_Thumbnail = 2,
    SearchItem_Movix = 3,
};

/// One row of the search list: an icon and the name of a kind of search. A left press chooses it.
class CSearchItemWidget : public QWidget
{
    Q_OBJECT

public:
    CSearchItemWidget(QListWidgetItem* pItem, QWidget* pParent);

    void SetItem(SearchItemType_e eKind, const QString& strIconPath, const QString& strText);
    SearchItemType_e GetKind() const { return m_eKind; }
    QListWidgetItem* GetListItem() const { return m_pItem; }

signals:
    void SignalSelectClicked(WindowModule::SearchItemType_e eKind);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QLabel* const m_pIcon;
    QLabel* const m_pName;
    QListWidgetItem* const m_pItem;
    SearchItemType_e m_eKind = SearchItem_Tripwire;
};

/// The kinds of search that a playback window offers above its "Search" button. It closes when it loses the focus
/// or the user clicks elsewhere.
class CSearchListWidget : public CWndCover
{
    Q_OBJECT

public:
    explicit CSearchListWidget(QWidget* pParent = nullptr);

    /// Adds a row for each kind, in order; kinds it does not know add nothing. A list without rows hides.
    void SetItems(const std::vector<SearchItemType_e>& kinds);
    void AddItem(SearchItemType_e eKind, const QString& strIconPath, const QString& strText);
    void ClearItems();
    /// As high as its rows; without any it hides.
    void AdjustHeight();
    int GetItemCount() const;
    /// Takes the global top-left corner of the button, and gives the list the focus once it shows.
    void ShowAbove(const QPoint& point);

signals:
    void SignalSelectSearchItemClicked(WindowModule::SearchItemType_e eKind);

protected:
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    QListWidget* const m_pList;
};

} // namespace WindowModule

Q_DECLARE_METATYPE(WindowModule::SearchItemType_e)
