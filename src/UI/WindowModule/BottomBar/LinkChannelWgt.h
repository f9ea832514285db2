#pragma once

#include "widgets/WyCustomDialog.h"

#include <vector>

class QSortFilterProxyModel;
class QStandardItemModel;

namespace WindowModule {

/// The channels linked to a window's channel as a small dialog, for a bottom bar too narrow for its selector.
class CLinkChannelWgt : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    /// Channel code and name.
    using Channel = std::pair<QString, QString>;

    explicit CLinkChannelWgt(QWidget* pParent = nullptr);
    ~CLinkChannelWgt() override;

    /// Keeps the list; the rows change only with UpdateChannelList.
    void SetChannelList(const std::vector<Channel>& channels) { m_channels = channels; }
    /// Fills the rows anew from the kept list.
    void UpdateChannelList();
    void ClearChannelList();
    /// Selects the row of the kept list's entry iIndex; another index selects none.
    void UpdateCurrentIndex(int iIndex);
    /// Runs the dialog above a global point of the bottom bar.
    int ExecAbove(const QPoint& point);

signals:
    void sgnChnlSelectChange(const QString& strChannelCode);

private slots:
    void OnItemClicked(const QModelIndex& miItem);

private:
    QStandardItemModel* const m_pModel;
    QSortFilterProxyModel* const m_pProxy;
    std::vector<Channel> m_channels; // in row order
};

} // namespace WindowModule
