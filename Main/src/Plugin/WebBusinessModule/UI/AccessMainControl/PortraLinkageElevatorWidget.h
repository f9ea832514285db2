#pragma once

#include "api/access/PersonManager.h"
#include "api/access/VideoTalkCenterManager.h"
#include "api/group/DeviceRecords.h"
#include "widgets/WyItemData.h"
#include "widgets/WyItemDelegates.h"

#include <QImage>
#include <QModelIndex>
#include <QWidget>

#include <map>

class QLabel;

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyPushButton;
class WySearchEdit;
class WyTableView;
} // namespace WYGUI

namespace WebBusinessModule {

/// Item roles of the resident table.
namespace PersonRole {
inline constexpr int Picture = Qt::UserRole + 1; ///< the QImage to draw
inline constexpr int PersonId = 756;
inline constexpr int FirstName = 757;
inline constexpr int LastName = 758;
inline constexpr int PhotoPath = 759; ///< the address, then the local file once it is there
} // namespace PersonRole

/// The residents found by a room search: photo, name and id, one row each.
class CPersonInfoQueryModel : public WYGUI::WyStandardItemModel
{
    Q_OBJECT

public:
    explicit CPersonInfoQueryModel(QObject* pParent = nullptr);
    ~CPersonInfoQueryModel() override = default;

    void UpdatePersonInfoList(const std::vector<AccessControlLogical::PersonBaseInfo_t>& vecPersons);
    void AddPersonInfo(const AccessControlLogical::PersonBaseInfo_t& stuPerson);

    QVariant data(const QModelIndex& index, int iRole = Qt::DisplayRole) const override;

signals:
    void SignalPersonModelFinished();

private:
    QImage m_placeholder;
};

/// Paints a resident's photo in the first column.
class CEditItemDelegate : public WYGUI::WyTableViewItemDelegate
{
    Q_OBJECT

public:
    explicit CEditItemDelegate(QObject* pParent = nullptr);
    ~CEditItemDelegate() override = default;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// The room search of a door station's building and unit, whose chosen resident the door lets in and the lift
/// takes up.
class CPortraLinkageElevatorWidget : public QWidget,
                                     public AccessControlLogical::IVideoTalkCenterManagerObserver,
                                     public AccessControlLogical::IPersonManagerObserver
{
    Q_OBJECT

public:
    using PersonParam = AccessControlLogical::IPersonManagerObserver::Param;
    using VideoTalkParam = AccessControlLogical::IVideoTalkCenterManagerObserver::Param;

    explicit CPortraLinkageElevatorWidget(QWidget* pParent = nullptr);
    ~CPortraLinkageElevatorWidget() override;

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    /// The calling door station, whose call number gives the building and unit.
    void SetChannelInfo(const GroupLogical::DeviceInfo_t& stuDevice);
    void UnInit();

    // For the dialog and tests
    QString GetRoomPrefix() const { return m_strRoomPrefix; }
    QString GetChosenPersonId() const { return m_strPersonId; }
    CPersonInfoQueryModel* GetModel() const { return m_pModel; }
    /// The search key of a room number typed under a prefix.
    static QString SearchKey(const QString& strPrefix, const QString& strText);

    void OnNotify(const PersonParam& param) override;
    void OnNotify(const VideoTalkParam&) override {}

signals:
    void SignalOpenDoor(QString strPersonId);
    void SignalNotifyPersonManagerState(const AccessControlLogical::IPersonManagerObserver::Param& param);

public slots:
    void OnBtnSearchClicked(const QString& strText);
    void OnBtnOKClicked();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void OnNotifyPersonManagerState(AccessControlLogical::IPersonManagerObserver::Param struParam);
    void OnPersonChoosed(const QModelIndex& index);
    void OnPersonModelFinished();
    void OnDownLoadFinish(int nTaskId, int nRet, QString strFilePath);

private:
    void InitTable();

    QLabel* m_pPlot;
    WYGUI::WySearchEdit* m_pSearch;
    WYGUI::WyTableView* m_pTable;
    WYGUI::WyPushButton* m_pOK;

    CPersonInfoQueryModel* m_pModel = nullptr;
    CEditItemDelegate* m_pDelegate = nullptr;
    QString m_strPersonId;
    QString m_strRoomPrefix;
    GroupLogical::DeviceInfo_t m_stuDevice;
    std::map<int, QString> m_mapDownloads; ///< photo task id -> person id
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    WyPluginAPI::CObserverRegistration m_registrations;
};

} // namespace WebBusinessModule
