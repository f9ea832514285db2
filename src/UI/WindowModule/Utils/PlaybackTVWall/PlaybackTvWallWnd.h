#pragma once

#include "WindowModule/Utils/PlaybackTVWall/VisitDevice.h"
#include "api/group/DeviceRecords.h"
#include "widgets/WyCustomDialog.h"

class QLabel;
class QStandardItemModel;

namespace Vicore {
class CGroupSortFilterProxyModel;
class CInterfaceSetManager;
class CTreeWnd;
} // namespace Vicore

namespace WYGUI {
class WySearchEdit;
class WyTableView;
} // namespace WYGUI

namespace WindowModule {

/// Asks where on a video wall a recording is to be shown: the device, one of its outputs, and a window of that.
/// Whoever receives the choice starts the playback.
class CPlaybackTvWallWnd : public WYGUI::WyCustomDialog
{
    Q_OBJECT

public:
    explicit CPlaybackTvWallWnd(QWidget* pParent = nullptr);

    void Init(const Vicore::CInterfaceSetManager* pFacade, int iSessionId);
    /// That of the playback window, which comes back with the choice.
    void SetWndIndex(int iWndIndex) { m_iWndIndex = iWndIndex; }
    bool HasDevices() const;
    void DestroyTree();
    /// The device job that opens a window of an output directly: 0, or -1 when the device refused. The dialog itself
    /// opens its windows through the matrix and decoder jobs of its choice and never starts this one.
    static int OpenWindowJob(CVisitDevice& connection, int iWindowRow, int iOutput);

signals:
    /// Cancel sends it too, with empty texts and every number -1.
    void sgnOnMatrixChnlSelected(const std::string& strDeviceId, const std::string& strChannel, int iWindowId,
                                 int iWndIndex, int iOutput, int iWindowRow);
    void sgnOnDeccoChnlSelected(const std::string& strDeviceId, const std::string& strDeviceOutput, int iWindowId,
                                int iWndIndex, int iOutput);
    /// For the devices whose channels the server knows.
    void sgnOnRudoChnlSelected(const std::string& strChannel, int iWndIndex);

public slots:
    void OnCloseBtmClicked() override;

private slots:
    void OnBnClickedBtnOk();
    void OnTreeSearchBtnClicked(const QString& strText);
    void OnItemClicked(const QModelIndex& index);
    void OnTableViewChannelClicked(const QModelIndex& index);

private:
    void BuildForm();
    template <class Job>
    auto RunJob(Job job) -> std::optional<decltype(job(std::declval<CVisitDevice&>()))>;
    void ListOutputs(const DeviceSdk::LoginRequest_t& request);

    Vicore::CTreeWnd* const m_pTree;
    Vicore::CGroupSortFilterProxyModel* const m_pTreeModel;
    WYGUI::WyTableView* const m_pChannelTable;
    WYGUI::WyTableView* const m_pWindowTable;
    QLabel* const m_pIntroduce;
    WYGUI::WySearchEdit* const m_pSearchEdit;
    QStandardItemModel* m_pChannels = nullptr;
    QStandardItemModel* m_pWindows = nullptr;

    const Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    int m_iSessionId = -1;
    int m_iLoginMode = 0; // of the client's own login, which every direct login passes on
    int m_iWndIndex = 0;
    const std::shared_ptr<CVisitDevice> m_pConnection = std::make_shared<CVisitDevice>();

    // What the two tables were filled for
    GroupLogical::DeviceInfo_t m_device;
    TvOutputs m_outputs;
    QString m_strChannel; // a channel's id, or an output's number
};

} // namespace WindowModule
