#include "WebBusinessModule/AccessMainControl/PortraLinkageElevatorWidget.h"

#include "WebBusinessModule/AccessMainControl/CallCommon.h"
#include "api/ResultCode.h"
#include "base/Picture.h"
#include "facade/InterfaceSetManager.h"
#include "facade/QCommon.h"
#include "facade/net/PhotoManager.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyLineEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace WebBusinessModule {

using namespace AccessControlLogical;

namespace {

constexpr QSize PhotoSize(42, 47);
constexpr QPoint PhotoOffset(15, 6);
constexpr QSize RowSize(50, 60);
constexpr int RoomNumberLength = 6;

enum Column_e { PhotoColumn = 0, NameColumn = 1, IdColumn = 2 };
constexpr int ColumnWidths[] = {75, 75, 60};
/// The sum of ColumnWidths and the table's frame, against which the widths scale.
constexpr int ColumnWidthTotal = 210;
constexpr int TableFrame = 9;

/// How an intercom numbers its building and unit.
enum class NumberMode_e { BuildingUnit = 0, ZoneBuildingUnit = 1 };

QImage LoadJpeg(const QString& strPath)
{
    return Common::ReadPicture(strPath, "jpg");
}

} // namespace

// ---- CPersonInfoQueryModel

CPersonInfoQueryModel::CPersonInfoQueryModel(QObject* pParent) : WyStandardItemModel(pParent)
{
    QImage placeholder;
    placeholder.load(RMX::GetSkinPath(AccessSkinFolder) + "admin-n.png", "png");
    if (!placeholder.isNull())
        m_placeholder = placeholder.scaled(PhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CPersonInfoQueryModel::UpdatePersonInfoList(const std::vector<PersonBaseInfo_t>& vecPersons)
{
    removeRows(0, rowCount());
    for (const PersonBaseInfo_t& stuPerson : vecPersons)
        AddPersonInfo(stuPerson);
    emit SignalPersonModelFinished();
}

void CPersonInfoQueryModel::AddPersonInfo(const PersonBaseInfo_t& stuPerson)
{
    const QString strFirst = QString::fromStdString(stuPerson.strFirstName);
    const QString strLast = QString::fromStdString(stuPerson.strLastName);
    const QString strId = QString::fromStdString(stuPerson.strPersonId);

    auto* pPhoto = new QStandardItem;
    pPhoto->setData(QString::fromStdString(stuPerson.FacePictureUrl()), PersonRole::PhotoPath);
    pPhoto->setData(m_placeholder, PersonRole::Picture);
    auto* pName = new QStandardItem(RMX::QCommon::GetNameByFirstAndLastName(strFirst, strLast));
    pName->setData(strFirst, PersonRole::FirstName);
    pName->setData(strLast, PersonRole::LastName);
    auto* pId = new QStandardItem(strId);
    pId->setData(strId, PersonRole::PersonId);
    for (QStandardItem* pItem : {pPhoto, pName, pId})
        pItem->setEditable(false);
    appendRow({pPhoto, pName, pId});
}

QVariant CPersonInfoQueryModel::data(const QModelIndex& index, int iRole) const
{
    if (iRole == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (iRole == Qt::SizeHintRole)
        return RowSize;
    return WyStandardItemModel::data(index, iRole);
}

// ---- CEditItemDelegate

CEditItemDelegate::CEditItemDelegate(QObject* pParent) : WyTableViewItemDelegate(pParent) {}

void CEditItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(pPainter, option, index);
    if (index.column() != PhotoColumn)
        return;
    const QImage photo = index.data(PersonRole::Picture).value<QImage>();
    if (!photo.isNull())
        pPainter->drawImage(QRect(option.rect.topLeft() + PhotoOffset, PhotoSize), photo);
}

// ---- CPortraLinkageElevatorWidget

CPortraLinkageElevatorWidget::CPortraLinkageElevatorWidget(QWidget* pParent) : QWidget(pParent)
{
    qRegisterMetaType<VideoTalkParam>("AccessControlLogical::IVideoTalkCenterManagerObserver::Param");
    qRegisterMetaType<PersonParam>("AccessControlLogical::IPersonManagerObserver::Param");
    connect(this, &CPortraLinkageElevatorWidget::SignalNotifyPersonManagerState, this,
            &CPortraLinkageElevatorWidget::OnNotifyPersonManagerState, Qt::QueuedConnection);

    setWindowTitle("PortraLinkageElevatorWidget");
    resize(422, 472);
    setMinimumSize(422, 0);
    setMaximumSize(422, 16777215);
    auto* pColumn = new QVBoxLayout(this);
    pColumn->setObjectName("verticalLayout");
    pColumn->setSpacing(0);
    pColumn->setContentsMargins(1, 24, 32, 20);

    auto* pSearchArea = new QWidget(this);
    pSearchArea->setObjectName("wgtSearch");
    pSearchArea->setMaximumWidth(390);
    auto* pSearchOuter = new QHBoxLayout(pSearchArea);
    pSearchOuter->setObjectName("horizontalLayout_4");
    pSearchOuter->setSpacing(0);
    pSearchOuter->setContentsMargins(0, 10, 0, 10);
    auto* pSearchRow = new QHBoxLayout;
    pSearchRow->setObjectName("horizontalLayout_2");
    pSearchRow->setSpacing(24);
    pSearchOuter->addLayout(pSearchRow);
    m_pPlot = new QLabel(pSearchArea);
    m_pPlot->setObjectName("lbPlot");
    m_pPlot->setMinimumSize(70, 26);
    m_pPlot->setMaximumSize(16777215, 26);
    m_pPlot->setTextFormat(Qt::PlainText);
    pSearchRow->addWidget(m_pPlot);
    m_pSearch = new WYGUI::WySearchEdit(pSearchArea);
    m_pSearch->setObjectName("m_pSearch");
    m_pSearch->setMaximumWidth(240);
    pSearchRow->addWidget(m_pSearch);
    pColumn->addWidget(pSearchArea);

    auto* pTableArea = new QWidget(this);
    pTableArea->setObjectName("wgtTable");
    pTableArea->setMaximumWidth(390);
    auto* pTableColumn = new QVBoxLayout(pTableArea);
    pTableColumn->setObjectName("verticalLayout_3");
    pTableColumn->setSpacing(12);
    pTableColumn->setContentsMargins(0, 0, 0, 0);
    m_pTable = new WYGUI::WyTableView(pTableArea);
    m_pTable->setObjectName("tableView");
    m_pTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pTable->setMinimumWidth(280);
    pTableColumn->addWidget(m_pTable);
    m_pOK = new WYGUI::WyPushButton(pTableArea);
    m_pOK->setObjectName("btnOK");
    m_pOK->setMinimumSize(0, 32);
    m_pOK->setMaximumSize(16777215, 32);
    m_pOK->setText(tr("Unlock and Grant Lift Control Permissions"));
    m_pOK->setToolTip(m_pOK->text());
    pTableColumn->addWidget(m_pOK);
    pColumn->addWidget(pTableArea);

    m_pPlot->setText(tr("%1 Building %2 Unit").arg(" ", " "));
    m_pSearch->setPlaceholderText(tr("Please enter room number."));
    m_pSearch->setMaxLength(RoomNumberLength);
    m_pOK->setEnabled(false);

    InitTable();
    m_pTable->setMouseTracking(true);
    setCursor(Qt::ArrowCursor);

    connect(m_pOK, &QPushButton::clicked, this, &CPortraLinkageElevatorWidget::OnBtnOKClicked);
    connect(m_pSearch, &WYGUI::WySearchEdit::SignalSearchBtnClicked, this,
            &CPortraLinkageElevatorWidget::OnBtnSearchClicked);
    connect(m_pTable, &WYGUI::WyTableView::SignalClicked, this, &CPortraLinkageElevatorWidget::OnPersonChoosed);

    setObjectName("CPortraLinkageElevatorWidget");
    ApplyClassStyleSheet(this);
}

CPortraLinkageElevatorWidget::~CPortraLinkageElevatorWidget() = default;

void CPortraLinkageElevatorWidget::InitTable()
{
    if (!m_pModel)
        m_pModel = new CPersonInfoQueryModel(this);
    m_pDelegate = new CEditItemDelegate(this);

    const QString headings[] = {tr("Profile Photo"), tr("Name"), tr("ID")};
    m_pModel->setColumnCount(3);
    for (int i = 0; i < 3; ++i) {
        m_pModel->SetColumn(i, headings[i], ColumnWidths[i]);
        m_pModel->setHeaderData(i, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    m_pTable->setModel(m_pModel);
    m_pTable->header()->setStretchLastSection(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setItemDelegate(m_pDelegate);
    connect(m_pModel, &CPersonInfoQueryModel::SignalPersonModelFinished, this,
            &CPortraLinkageElevatorWidget::OnPersonModelFinished, Qt::UniqueConnection);

    const int iWidth = m_pTable->width() - TableFrame;
    const float fScale = iWidth > 0 ? static_cast<float>(iWidth) / ColumnWidthTotal : 1.0F;
    for (int i = 0; i < 3; ++i)
        m_pTable->setColumnWidth(i, static_cast<int>(fScale * ColumnWidths[i]));
}

void CPortraLinkageElevatorWidget::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager)
{
    if (!pManager)
        return;
    m_pInterfaceSetManager = pManager;
    m_registrations.AttachObserver(VideoTalkCenter(pManager), static_cast<IVideoTalkCenterManagerObserver*>(this));
    m_registrations.AttachObserver(PersonManager(pManager), static_cast<IPersonManagerObserver*>(this));
    if (Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager())
        connect(pPhotos, &Vicore::CPhotoManager::SignalDownLoadFinish, this,
                &CPortraLinkageElevatorWidget::OnDownLoadFinish, Qt::UniqueConnection);
}

void CPortraLinkageElevatorWidget::SetChannelInfo(const GroupLogical::DeviceInfo_t& stuDevice)
{
    m_stuDevice = stuDevice;
    const QString strNumber = QString::fromStdString(stuDevice.strCallNumber);
    m_strRoomPrefix = strNumber;
    const int iLastHash = strNumber.lastIndexOf('#');
    if (iLastHash == 0)
        return;
    m_strRoomPrefix = iLastHash < 0 ? QString() : strNumber.left(iLastHash + 1);

    const auto pCenter = VideoTalkCenter(m_pInterfaceSetManager);
    if (!pCenter)
        return;
    CallNumberConfig_t stuConfig;
    if (pCenter->GetCallNumberConfig(stuConfig) != ResultCode::Success)
        return;

    const QStringList parts = m_strRoomPrefix.split('#');
    if (static_cast<int>(stuConfig.eSuffix) == static_cast<int>(NumberMode_e::ZoneBuildingUnit)) {
        if (parts.size() >= 3)
            m_pPlot->setText(tr("%1 Building %2 Unit").arg(parts[1], parts[2]));
    } else if (parts.size() >= 2) {
        m_pPlot->setText(tr("%1 Building %2 Unit").arg(parts[0], parts[1]));
    }
}

QString CPortraLinkageElevatorWidget::SearchKey(const QString& strPrefix, const QString& strText)
{
    return RMX::QCommon::PercentEncoding(strPrefix + strText.trimmed());
}

void CPortraLinkageElevatorWidget::OnBtnSearchClicked(const QString& strText)
{
    const auto pPersons = PersonManager(m_pInterfaceSetManager);
    if (!pPersons || !m_pModel)
        return;
    if (strText.isEmpty()) {
        m_pModel->removeRows(0, m_pModel->rowCount());
        m_pOK->setEnabled(false);
        return;
    }
    PersonQueryCondition_t stuCondition;
    stuCondition.strRoomKey = SearchKey(m_strRoomPrefix, strText).toStdString();
    stuCondition.iPageSize = 1000;
    stuCondition.iPage = 1;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pOK->setEnabled(false);
    m_strPersonId.clear();
    pPersons->QueryPersons(stuCondition);
}

void CPortraLinkageElevatorWidget::OnNotify(const PersonParam& param)
{
    emit SignalNotifyPersonManagerState(param);
}

void CPortraLinkageElevatorWidget::OnNotifyPersonManagerState(PersonParam struParam)
{
    if (struParam.eKind != PersonNotice_e::PersonList)
        return;
    const auto pPersons = PersonManager(m_pInterfaceSetManager);
    if (!pPersons || !m_pModel)
        return;
    std::vector<PersonBaseInfo_t> vecPersons;
    for (const PersonInfo_t& stuPerson : pPersons->GetPersons(struParam.iSequence))
        vecPersons.push_back(stuPerson);
    m_pModel->UpdatePersonInfoList(vecPersons);

    m_pTable->setCurrentIndex(m_pModel->index(0, PhotoColumn));
    m_strPersonId = m_pModel->index(0, IdColumn).data(PersonRole::PersonId).toString();
    // Also for an empty list: OK then opens the door without granting anybody the lift.
    m_pOK->setEnabled(true);
}

void CPortraLinkageElevatorWidget::OnPersonModelFinished()
{
    Vicore::CPhotoManager* pPhotos = Vicore::CGlobalPhotoManager::Instance().GetPhotoManager();
    if (!m_pModel || !pPhotos)
        return;
    for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
        const QString strPersonId = m_pModel->index(iRow, IdColumn).data(PersonRole::PersonId).toString();
        QStandardItem* pPhoto = m_pModel->item(iRow, PhotoColumn);
        const QString strUrl = pPhoto->data(PersonRole::PhotoPath).toString();
        if (strUrl.isEmpty())
            continue;
        const QString strLocal = Vicore::CPhotoManager::GetLocalPathByUrl(strUrl, Vicore::DownloadType_e::Face);
        const QImage photo = LoadJpeg(strLocal);
        if (!photo.isNull()) {
            pPhoto->setData(photo, PersonRole::Picture);
            pPhoto->setData(strLocal, PersonRole::PhotoPath);
            continue;
        }
        const int iTaskId = pPhotos->DownloadPictureByUrl(strUrl, Vicore::DownloadType_e::Face);
        if (iTaskId >= 1)
            m_mapDownloads[iTaskId] = strPersonId;
    }
}

void CPortraLinkageElevatorWidget::OnDownLoadFinish(int nTaskId, int, QString strFilePath)
{
    const auto task = m_mapDownloads.find(nTaskId);
    if (!m_pModel || task == m_mapDownloads.end() || task->second.isEmpty())
        return;
    const QImage photo = LoadJpeg(strFilePath);
    if (!photo.isNull()) {
        for (int iRow = 0; iRow < m_pModel->rowCount(); ++iRow) {
            if (m_pModel->index(iRow, IdColumn).data().toString() != task->second)
                continue;
            QStandardItem* pPhoto = m_pModel->item(iRow, PhotoColumn);
            pPhoto->setData(photo, PersonRole::Picture);
            pPhoto->setData(strFilePath, PersonRole::PhotoPath);
            break;
        }
    }
    m_mapDownloads.erase(task);
}

void CPortraLinkageElevatorWidget::OnPersonChoosed(const QModelIndex& index)
{
    if (m_pModel && index.isValid())
        m_strPersonId = m_pModel->index(index.row(), IdColumn).data().toString();
}

void CPortraLinkageElevatorWidget::OnBtnOKClicked()
{
    emit SignalOpenDoor(m_strPersonId);
}

bool CPortraLinkageElevatorWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    return QObject::eventFilter(pWatched, pEvent);
}

void CPortraLinkageElevatorWidget::UnInit()
{
    if (!m_pInterfaceSetManager || !m_pInterfaceSetManager->GetAccessControlManager()
        || !m_pInterfaceSetManager->GetUserManager())
        return;
    if (m_pModel) {
        m_pTable->setModel(nullptr);
        delete std::exchange(m_pModel, nullptr);
    }
    m_registrations.DetachObservers();
    m_pTable->setItemDelegate(nullptr);
    delete std::exchange(m_pDelegate, nullptr);
    m_pInterfaceSetManager = nullptr;
}

} // namespace WebBusinessModule
