#include "Corvane/MainWindow/Dialogs/MessageNotifyDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "api/ResultCode.h"
#include "api/user/LoginManager.h"
#include "facade/InterfaceSetManager.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTextLayout>
#include <QToolButton>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr int Switched = 1;
constexpr int TopOffset = 56;
constexpr QSize IconSize(20, 20);
constexpr QSize IconSpacerSize(20, 40);
constexpr int ExtraWidth = 5;
constexpr QSize OneLineSize(300, 52);
constexpr QSize TwoLineSize(400, 72);

/// The text cut to two lines of `iWidth`: the first line whole, the rest elided.
QString FitToTwoLines(const QFont& font, const QString& strText, int iWidth)
{
    const QFontMetrics metrics(font);
    QTextLayout layout(strText, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(iWidth);
        line.setPosition({0, y});
        y += metrics.leading() + line.height();
    }
    layout.endLayout();
    if (layout.lineCount() <= 1)
        return metrics.elidedText(strText, Qt::ElideRight, iWidth);
    const QTextLine first = layout.lineAt(0);
    const int iSecondStart = layout.lineAt(1).textStart();
    return strText.mid(first.textStart(), first.textLength())
           + metrics.elidedText(strText.mid(iSecondStart), Qt::ElideRight, iWidth);
}

} // namespace

// A tool window: the window manager keeps it above the main window, where a plain frameless window falls behind
// the main window as soon as that is raised.
CMessageNotifyDlg::CMessageNotifyDlg(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(TwoLineSize);
    setWindowTitle({});
    auto* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    wgtRoot = Create(this, "wgtRoot");
    verticalLayout_2->addWidget(wgtRoot);

    gridLayout = new QGridLayout(wgtRoot);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setHorizontalSpacing(20);
    gridLayout->setContentsMargins(12, 12, 12, 12);
    wgtMsg = Create(wgtRoot, "wgtMsg");
    wgtMsg->setMaximumHeight(48);
    formLayout = new QFormLayout(wgtMsg);
    formLayout->setObjectName("formLayout");
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName("verticalLayout");
    lbIcon = Create<QLabel>(wgtMsg, "lbIcon", IconSize);
    verticalLayout->addWidget(lbIcon);
    m_pIconSpacer =
        new QSpacerItem(IconSpacerSize.width(), IconSpacerSize.height(), QSizePolicy::Minimum, QSizePolicy::Preferred);
    verticalLayout->addItem(m_pIconSpacer);
    lbMsg = Create<QLabel>(wgtMsg, "lbMsg");
    lbMsg->setMinimumHeight(24);
    lbMsg->setMaximumHeight(48);
    lbMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbMsg->setWordWrap(true);
    formLayout->setLayout(0, QFormLayout::LabelRole, verticalLayout);
    formLayout->setWidget(0, QFormLayout::FieldRole, lbMsg);
    btnClose = Create<QToolButton>(wgtRoot, "btnClose", IconSize);
    gridLayout->addWidget(wgtMsg, 0, 0);
    gridLayout->addWidget(btnClose, 0, 1);

    qRegisterMetaType<Param>("UserLogical::ILoginManagerObserver::Param");
    connect(this, &CMessageNotifyDlg::SignalNotifyLoginState, this, &CMessageNotifyDlg::OnNotifyLoginState);
    connect(btnClose, &QToolButton::clicked, this, &CMessageNotifyDlg::OnBtnCloseClicked);
    installEventFilter(this);
    setObjectName("CMessageNotifyDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CMessageNotifyDlg::SetMainContainer(QWidget* pMainContainer)
{
    if (!pMainContainer)
        return;
    m_pMainContainer = pMainContainer;
    // The same parent as at construction leaves the notice a window of its own.
    setParent(pMainContainer);
    pMainContainer->installEventFilter(this);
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

void CMessageNotifyDlg::OnNotifyLoginState(UserLogical::ILoginManagerObserver::Param param)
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
    ensurePolished();
    lbMsg->ensurePolished();
    const QMargins margins = gridLayout->contentsMargins();
    const int iSpare = margins.left() + margins.right() + (gridLayout->columnCount() - 1) * gridLayout->horizontalSpacing()
                       + btnClose->width() + lbIcon->width() + formLayout->horizontalSpacing() + ExtraWidth;
    const int iTextWidth = lbMsg->fontMetrics().horizontalAdvance(strText);
    QSize size = OneLineSize;
    if (iTextWidth > TwoLineSize.width() - iSpare) {
        size = TwoLineSize;
        lbMsg->setText(QString("<p style=\"line-height:20px\">%1<p>")
                           .arg(FitToTwoLines(lbMsg->font(), strText, TwoLineSize.width() - iSpare)));
        lbMsg->setToolTip(strText);
    } else {
        if (iTextWidth > OneLineSize.width() - iSpare)
            size.setWidth(iSpare + ExtraWidth + iTextWidth);
        lbMsg->setText(strText);
    }
    SetLayout(size == TwoLineSize);
    wgtRoot->resize(size);
    setFixedSize(size);
}

void CMessageNotifyDlg::SetLayout(bool bTwoLines)
{
    gridLayout->removeWidget(wgtMsg);
    gridLayout->removeWidget(btnClose);
    const QSizePolicy::Policy ePolicy = bTwoLines ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    m_pIconSpacer->changeSize(m_pIconSpacer->sizeHint().width(), m_pIconSpacer->sizeHint().height(), ePolicy, ePolicy);
    if (bTwoLines)
        gridLayout->addWidget(wgtMsg, 0, 0, 2, 1);
    else
        gridLayout->addWidget(wgtMsg, 0, 0);
    gridLayout->addWidget(btnClose, 0, 1);
    gridLayout->invalidate();
}

void CMessageNotifyDlg::Place()
{
    QWidget* pParent = parentWidget();
    if (!pParent)
        return;
    move(pParent->mapToGlobal(QPoint(pParent->width() / 2 - width() / 2, TopOffset)));
}

bool CMessageNotifyDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this || (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Place();
    return QWidget::eventFilter(watched, event);
}

} // namespace Corvane
