#include "Corvane/MainWindow/Dialogs/MessageNotifyDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "api/ResultCode.h"
#include "api/user/LoginManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr int Switched = 1;
constexpr int TopOffset = 56;
constexpr int Gap = 12;
constexpr QSize IconSize(20, 20);
/// What the margins, the icon and the close button take of the width.
constexpr int SpareWidth = 4 * Gap + 2 * IconSize.width();
constexpr QSize OneLineSize(300, 52);
constexpr QSize TwoLineSize(400, 72);

QString FitToTwoLines(const QFontMetrics& metrics, const QString& strText, int iWidth)
{
    const QString strFirst = WYGUI::ConvertWarpText(metrics, strText, iWidth).section('\n', 0, 0);
    return strFirst + '\n' + metrics.elidedText(strText.mid(strFirst.size()).trimmed(), Qt::ElideRight, iWidth);
}

} // namespace

CMessageNotifyDlg::CMessageNotifyDlg(QWidget* pMainContainer)
    : QWidget(pMainContainer, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget* pRoot = Create(this, "wgtRoot");
    Column(this, 0, {pRoot});
    m_pText = Create<QLabel>(pRoot, "lbMsg");
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* pClose = Create<QToolButton>(pRoot, "btnClose", IconSize);
    Row(pRoot, Gap, {Create<QLabel>(pRoot, "lbIcon", IconSize), m_pText, pClose}, {Gap, Gap, Gap, Gap});

    qRegisterMetaType<Param>();
    connect(this, &CMessageNotifyDlg::SignalNotifyLoginState, this, &CMessageNotifyDlg::OnNotifyLoginState);
    connect(pClose, &QToolButton::clicked, this, &CMessageNotifyDlg::OnBtnCloseClicked);
    pMainContainer->installEventFilter(this);
    setObjectName("CMessageNotifyDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CMessageNotifyDlg::Init(Vicore::CInterfaceSetManager* pManager)
{
    m_pManager = pManager;
    m_registration.AttachObserver(Vicore::GetLoginManager(pManager), this);
}

void CMessageNotifyDlg::Uninit()
{
    m_registration.DetachObservers();
}

void CMessageNotifyDlg::RequestNotice()
{
    if (const auto pLogin = Vicore::GetLoginManager(m_pManager))
        pLogin->RequestTimeStandardNotice();
}

void CMessageNotifyDlg::OnNotifyLoginState(const Param& param)
{
    if (param.eKind != UserLogical::LoginNotice_e::TimeStandardChanged || param.iResult != ResultCode::Success
        || param.iValue != Switched)
        return;
    SetText(tr("After the update, GMT time will automatically be switched to UTC time. Go to the Config page to check "
               "whether the UTC time is correct."));
    Place();
    show();
}

void CMessageNotifyDlg::OnBtnCloseClicked()
{
    hide();
    emit SignalClose();
}

void CMessageNotifyDlg::SetText(const QString& strText)
{
    m_pText->ensurePolished();
    const int iWantedWidth = m_pText->fontMetrics().horizontalAdvance(strText) + SpareWidth;
    if (iWantedWidth <= TwoLineSize.width()) {
        m_pText->setText(strText);
        setFixedSize(OneLineSize.expandedTo({iWantedWidth, 0}));
        return;
    }
    m_pText->setText(FitToTwoLines(m_pText->fontMetrics(), strText, TwoLineSize.width() - SpareWidth));
    m_pText->setToolTip(strText);
    setFixedSize(TwoLineSize);
}

void CMessageNotifyDlg::Place()
{
    move(parentWidget()->mapToGlobal({parentWidget()->width() / 2 - width() / 2, TopOffset}));
}

bool CMessageNotifyDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        Place();
    return QWidget::eventFilter(watched, event);
}

} // namespace Corvane
