/*
 * Provides two covers for a live window with an IP speaker: a small badge that says whether it is
 * talking or broadcasting, and a drop-down list of speaker operations with a volume pop-over. The
 * list does not carry out an operation itself; it hides and emits the row number, and its owner
 * reports the state back through SetOperationState. Hover, press, leave and hide events together
 * decide when the list and the pop-over close, and sgnVolumeHidden tells the owner to check again
 * whether they are in use.
 */
#include "WindowModule/IPSpeaker/AudioStateWgt.h"

#include "WindowModule/Audio/VolumeSettingDialog.h"
#include "WindowModule/Cover/WndCoverControl.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyPopOver.h"
#include "widgets/WyPressWatcher.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr int BadgeHeight = 24;
constexpr int TalkingWidth = 70;
constexpr int BroadcastingWidth = 130;
constexpr int MaxCoverWidth = 316;
// The last value is alpha: 153 of 255 is 60 percent, so the video shows through.
constexpr QColor BadgeColour(0, 5, 15, 153);
constexpr QSize VolumeSize(264, 96);

/// Covers float as tool windows only where they cannot be children of the video; a translucent tool window is
/// black without a compositor.
Qt::WindowFlags CoverFlags()
{
    return CWndCoverControl::CanEmbedCovers() ? Qt::FramelessWindowHint : Qt::FramelessWindowHint | Qt::Tool;
}

// Compares in global coordinates, because the widgets tested can be separate windows. Null or
// hidden widgets never match.
bool IsShownAt(const QWidget* pWidget, const QPoint& global)
{
    return pWidget && pWidget->isVisible() && QRect(pWidget->mapToGlobal(QPoint()), pWidget->size()).contains(global);
}

// The object names set here and in the constructors can be used as style sheet selectors, so
// renaming one may lose its styling.
QWidget* AddRoot(QWidget* pCover)
{
    auto* pLayout = new QVBoxLayout(pCover);
    pLayout->setObjectName("verticalLayout_6");
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRoot = new QWidget(pCover);
    pRoot->setObjectName("wgtRoot");
    pLayout->addWidget(pRoot);
    return pRoot;
}

} // namespace

// The badge

CAudioStateWgt::CAudioStateWgt(QWidget* pParent) : CWndCover(pParent)
{
    setWindowFlags(CoverFlags());
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName("CAudioStateWgt");
    setFixedHeight(BadgeHeight);
    setMaximumWidth(MaxCoverWidth);
    QWidget* pRoot = AddRoot(this);
    auto* pRow = new QHBoxLayout(pRoot);
    pRow->setObjectName("horizontalLayout");
    pRow->setSpacing(7);
    pRow->setContentsMargins(7, 0, 7, 0);
    auto* pIcon = new WYGUI::WyGhostButton(pRoot);
    pIcon->setObjectName("btnIcon");
    pIcon->SetMainStyle();
    pIcon->setCheckable(false);
    pIcon->setFixedSize(20, 20);
    m_pIcon = pIcon;
    m_pText = new QLabel(pRoot);
    m_pText->setObjectName("lbText");
    m_pText->setAlignment(Qt::AlignCenter);
    pRow->addWidget(m_pIcon);
    pRow->addWidget(m_pText);
    RMX::ApplyStyleSheet(this, "WindowModule");
    // Comes last because it fills the label and the icon made above.
    SetAudioState(AudioState_Talking);
}

// An unknown state leaves text, icon and size as they were.
void CAudioStateWgt::SetAudioState(int iState)
{
    if (iState == AudioState_Talking) {
        m_pText->setText(tr("Talking"));
        m_pIcon->setIcon(QIcon(RMX::IconPath("20_general_microphone.svg")));
        setFixedSize(TalkingWidth, BadgeHeight);
    } else if (iState == AudioState_Broadcasting) {
        m_pText->setText(tr("Broadcasting"));
        m_pIcon->setIcon(QIcon(RMX::IconPath("20_general_broadcast.svg")));
        setFixedSize(BroadcastingWidth, BadgeHeight);
    }
    update();
}

QString CAudioStateWgt::GetText() const
{
    return m_pText->text();
}

void CAudioStateWgt::paintEvent(QPaintEvent* pEvent)
{
    CWndCover::paintEvent(pEvent);
    QPainter painter(this);
    // The translucent background attribute leaves the widget without a fill of its own, so the
    // badge colour is painted here.
    painter.fillRect(rect(), BadgeColour);
}

// The operation list

CIPSpeakerOperationWgt::CIPSpeakerOperationWgt(QWidget* pParent) : CWndCover(pParent)
{
    // A window of its own, as a drop-down list is: a child of the video would be cut off at a small cell's edges.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName("CIPSpeakerOperationWgt");
    setMinimumHeight(24);
    setMaximumWidth(MaxCoverWidth);
    QWidget* pRoot = AddRoot(this);
    auto* pColumn = new QVBoxLayout(pRoot);
    pColumn->setObjectName("verticalLayout");
    pColumn->setContentsMargins(2, 3, 2, 0);
    m_pList = new WYGUI::WyListView(pRoot);
    m_pList->setObjectName("listView");
    m_pList->setMouseTracking(true);
    m_pList->setAttribute(Qt::WA_Hover);
    pColumn->addWidget(m_pList);
    m_pModel = new QStandardItemModel(this);
    m_pList->setModel(m_pModel);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Talk and Broadcast are marked by selecting their rows, and multi-selection lets the two
    // marks be set independently.
    m_pList->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(m_pList, &QListView::pressed, this, &CIPSpeakerOperationWgt::OnItemPress);
    // Hover events may arrive at the list or at its viewport, so both are watched.
    m_pList->installEventFilter(this);
    m_pList->viewport()->installEventFilter(this);
    m_pPressWatcher = new WYGUI::WyPressWatcher(
        this, [this](const QPoint& global) { OnPressSomewhere(global); }, [this] { hide(); });
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CIPSpeakerOperationWgt::SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade)
{
    m_pFacade = pFacade;
    // Made once; later calls only hand over the new manager. The event filter reports when the
    // pop-over hides.
    if (!m_pVolume) {
        m_pVolume = new CVolumeSettingDialog(m_pList);
        m_pVolume->resize(VolumeSize);
        m_pVolume->hide();
        m_pVolume->installEventFilter(this);
    }
    m_pVolume->SetInterfaceSetManager(pFacade);
}

void CIPSpeakerOperationWgt::SetChannel(const std::string& strChannelId, int iSiteId)
{
    m_strChannelId = strChannelId;
    m_iSiteId = iSiteId;
}

// Builds the rows in the order of Operation_e, since the row number is used as the operation. An
// ONVIF speaker gets only the first two.
void CIPSpeakerOperationWgt::FillItems(int iProtocol)
{
    constexpr int OnvifProtocol = 99;
    m_pModel->clear();
    const bool bOnvif = iProtocol == OnvifProtocol;
    const QStringList rows =
        bOnvif ? QStringList{tr("Talk"), tr("Broadcast")}
               : QStringList{tr("Talk"), tr("Broadcast"), tr("Play Audio"), tr("Stop Playing"), tr("Volume Control")};
    for (int i = 0; i < rows.size(); ++i) {
        auto* pItem = new QStandardItem(rows[i]);
        pItem->setEditable(false);
        // Rows 2 to 4 are commands without a lasting state, so they cannot be selected and never
        // look switched on.
        if (i >= Op_PlayAudio)
            pItem->setSelectable(false);
        m_pModel->appendRow(pItem);
    }
    // The heights go with the row counts: 186 - 78 = 108 for three more rows, or 36 each. Change
    // them when rows are added.
    setFixedSize(300, bOnvif ? 78 : 186);
    // Clearing the model dropped the selection, so the stored state is marked again.
    MarkRows();
}

void CIPSpeakerOperationWgt::SetOperationState(bool bTalk, bool bBroadcast)
{
    m_bTalk = bTalk;
    m_bBroadcast = bBroadcast;
    MarkRows();
}

// Sets the selection from the stored flags, not from what was clicked. Before FillItems there are
// no rows, the indexes are invalid and nothing is marked.
void CIPSpeakerOperationWgt::MarkRows()
{
    QItemSelectionModel* pSelection = m_pList->selectionModel();
    const std::pair<int, bool> marks[] = {{Op_Talk, m_bTalk}, {Op_Broadcast, m_bBroadcast}};
    for (const auto& [iRow, bOn] : marks) {
        const QModelIndex index = m_pModel->index(iRow, 0);
        if (index.isValid())
            pSelection->select(index, bOn ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    }
}

void CIPSpeakerOperationWgt::OnItemPress(const QModelIndex& index)
{
    if (index.row() != Op_Volume) {
        // Hidden first: the operation may run a modal dialog, which the list must not stay over.
        hide();
        emit sgnIPSpeakerOperation(index.row());
        return;
    }
    // The volume row keeps the list open, so the marks are put back in line with the stored state.
    MarkRows();
    if (m_pVolume && m_pVolume->isHidden())
        ShowVolume();
}

void CIPSpeakerOperationWgt::ShowAt(const QPoint& global)
{
    // Uses the current size, so FillItems should have run before.
    move(WYGUI::WyPoint::FitOnScreen({global, size()}));
    show();
    raise();
}

bool CIPSpeakerOperationWgt::IsInUse() const
{
    // An open pop-over counts as use even when the pointer is outside both. Otherwise the
    // pointer's real position decides, not the last event.
    return isVisible() && ((m_pVolume && m_pVolume->isVisible()) || rect().contains(mapFromGlobal(QCursor::pos())));
}

void CIPSpeakerOperationWgt::ShowVolume()
{
    if (!m_pVolume)
        return;
    // Handed over at each opening, because SetChannel only stores the channel and does not reach
    // the pop-over.
    m_pVolume->SetDeviceInfo(m_strChannelId, m_iSiteId);
    // With the sizes set in this class the horizontal offset is 264 - 300 = -36.
    m_pVolume->ShowPopOver(WYGUI::WyPopOver::Position_e::Below, QPoint(m_pVolume->width() - width(), -5));
}

bool CIPSpeakerOperationWgt::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pVolume && pEvent->type() == QEvent::Hide)
        emit sgnVolumeHidden();
    if ((pWatched == m_pList || pWatched == m_pList->viewport()) && pEvent->type() == QEvent::HoverMove) {
        const QPoint point = static_cast<QHoverEvent*>(pEvent)->pos();
        // visualRect works in viewport coordinates, so a point reported by the list itself has to
        // be converted first.
        const QPoint inViewport = pWatched == m_pList ? m_pList->viewport()->mapFrom(m_pList, point) : point;
        // Hovering over the volume row opens the pop-over, and moving up to the row above closes
        // it. The other rows leave it as it is. Without these rows, as for ONVIF, the rectangles
        // are empty and nothing matches.
        if (m_pList->visualRect(m_pModel->index(Op_Volume, 0)).contains(inViewport))
            ShowVolume();
        else if (m_pVolume && m_pList->visualRect(m_pModel->index(Op_StopPlaying, 0)).contains(inViewport))
            m_pVolume->hide();
    }
    return CWndCover::eventFilter(pWatched, pEvent);
}

void CIPSpeakerOperationWgt::OnPressSomewhere(const QPoint& global)
{
    // Left open, the list would stand on over the dialog that such a press opens, and over whatever comes next.
    if (!IsShownAt(this, global) && !IsShownAt(m_pVolume, global)
        && !(m_findAnchor && IsShownAt(m_findAnchor(), global)))
        hide();
}

void CIPSpeakerOperationWgt::showEvent(QShowEvent* pEvent)
{
    // Watches the whole application only while the list is shown; hideEvent must remove the filter
    // again.
    qApp->installEventFilter(m_pPressWatcher);
    CWndCover::showEvent(pEvent);
}

void CIPSpeakerOperationWgt::leaveEvent(QEvent* pEvent)
{
    CWndCover::leaveEvent(pEvent);
    // The list reaches beyond its window, so the pointer may leave both from the list.
    if (!IsInUse())
        emit sgnVolumeHidden();
}

void CIPSpeakerOperationWgt::hideEvent(QHideEvent* pEvent)
{
    qApp->removeEventFilter(m_pPressWatcher);
    // The pop-over is closed along with the list. Its hide event passes through eventFilter, which
    // emits sgnVolumeHidden.
    if (m_pVolume && m_pVolume->isVisible())
        m_pVolume->hide();
    CWndCover::hideEvent(pEvent);
}

} // namespace WindowModule
