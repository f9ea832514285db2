#include "WebBusinessModule/AccessMainControl/CallWidgets.h"

#include "WebBusinessModule/AccessMainControl/CallCommon.h"
#include "facade/ToolWnd.h"
#include "widgets/WyButtons.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace WebBusinessModule {

namespace {

constexpr std::chrono::milliseconds TimeMeterTick{1000};
constexpr int SecondsPerMinute = 60;
constexpr double ShadeOpacity = 0.3;
constexpr QSize TalkTimeCoverSize(64, 32);

} // namespace

// ---- CTimeMeter

CTimeMeter::CTimeMeter(QObject* pParent) : QObject(pParent), m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CTimeMeter::OnTimeOut);
}

QString CTimeMeter::FormatTime(int iMinutes, int iSeconds)
{
    return QString("%1:%2").arg(iMinutes, 2, 10, QChar('0')).arg(iSeconds, 2, 10, QChar('0'));
}

void CTimeMeter::Restart()
{
    m_pTimer->stop();
    m_iMinutes = 0;
    m_iSeconds = 0;
    emit SignalUpdateFormatTime(FormatTime(0, 0));
    m_pTimer->start(TimeMeterTick);
}

void CTimeMeter::Stop()
{
    m_pTimer->stop();
}

void CTimeMeter::OnTimeOut()
{
    if (++m_iSeconds == SecondsPerMinute) {
        ++m_iMinutes;
        m_iSeconds = 0;
    }
    const QString strText = FormatTime(m_iMinutes, m_iSeconds);
    qDebug() << strText;
    emit SignalUpdateFormatTime(strText);
}

// ---- CVolumeSlider

CVolumeSlider::CVolumeSlider(QWidget* pParent) : WySliderWithoutNum(pParent)
{
    setObjectName("CVolumeSlider");
    ApplyClassStyleSheet(this);
}

int CVolumeSlider::ValueAt(int iMinimum, int iMaximum, int iX, int iWidth)
{
    if (iWidth <= 0)
        return iMinimum;
    const double dFraction = static_cast<double>(iX) / iWidth;
    return static_cast<int>(iMinimum + (iMaximum - iMinimum) * dFraction);
}

void CVolumeSlider::mousePressEvent(QMouseEvent* pEvent)
{
    // The base first, so that a press on the handle still starts a drag.
    QSlider::mousePressEvent(pEvent);
    setValue(ValueAt(minimum(), maximum(), pEvent->pos().x(), width()));
}

// ---- CNoResponseDialog

CNoResponseDialog::CNoResponseDialog(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("NoResponseDialog");
    resize(540, 400);
    setMinimumSize(540, 400);
    setWindowTitle("NoResponseDialog");

    auto* pOuter = new QGridLayout(this);
    pOuter->setObjectName("gridLayout");
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pCentral = new QWidget(this);
    m_pCentral->setObjectName("wgtCentral");
    pOuter->addWidget(m_pCentral, 0, 0);

    auto* pGrid = new QGridLayout(m_pCentral);
    pGrid->setObjectName("gridLayout_2");
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->addItem(new QSpacerItem(20, 107, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    pGrid->addItem(new QSpacerItem(127, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    pGrid->addItem(new QSpacerItem(126, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    pGrid->addItem(new QSpacerItem(20, 125, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    auto* pColumn = new QVBoxLayout;
    pColumn->setObjectName("verticalLayout");
    pColumn->setSpacing(0);
    pGrid->addLayout(pColumn, 1, 1);

    const auto expanding = [] { return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); };

    auto* pNameRow = new QHBoxLayout;
    pNameRow->setObjectName("horizontalLayout_3");
    pNameRow->setSpacing(0);
    pNameRow->addItem(expanding());
    m_pDeviceName = new QLabel(m_pCentral);
    m_pDeviceName->setObjectName("m_plabVTDevice");
    m_pDeviceName->setMinimumSize(0, 26);
    m_pDeviceName->setMaximumSize(140, 26);
    m_pDeviceName->setTextFormat(Qt::PlainText);
    pNameRow->addWidget(m_pDeviceName);
    pNameRow->addItem(expanding());
    pColumn->addLayout(pNameRow);
    pColumn->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* pQuestionRow = new QHBoxLayout;
    pQuestionRow->setObjectName("horizontalLayout");
    pQuestionRow->setSpacing(10);
    pQuestionRow->setContentsMargins(0, -1, 0, -1);
    pQuestionRow->addItem(expanding());
    auto* pPixmap = new QLabel(m_pCentral);
    pPixmap->setObjectName("labPixmap");
    pPixmap->setFixedSize(20, 20);
    pQuestionRow->addWidget(pPixmap);
    auto* pQuestion = new QLabel(
        QCoreApplication::translate("NoResponseDialog", "The device is busy. Are you sure you want to call again?"),
        m_pCentral);
    pQuestion->setObjectName("label");
    pQuestion->setMinimumSize(0, 26);
    pQuestion->setMaximumSize(16777215, 26);
    pQuestionRow->addWidget(pQuestion);
    pQuestionRow->addItem(expanding());
    pColumn->addLayout(pQuestionRow);
    pColumn->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* pButtonRow = new QHBoxLayout;
    pButtonRow->setObjectName("horizontalLayout_2");
    pButtonRow->setSpacing(0);
    pButtonRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pRedial = new WYGUI::WyPushButton(m_pCentral);
    pRedial->setObjectName("btnRedial");
    pRedial->setFixedSize(80, 32);
    pButtonRow->addWidget(pRedial);
    pButtonRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* pLater = new WYGUI::WyErrorButton(m_pCentral);
    pLater->setObjectName("btnLater");
    pLater->setFixedSize(80, 32);
    pButtonRow->addWidget(pLater);
    pButtonRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pColumn->addLayout(pButtonRow);

    hide();
    SetButtonIcon(pRedial, "20_general_call_on.svg");
    SetButtonIcon(pLater, "20_general_call_off.svg");
    pRedial->setToolTip(QCoreApplication::translate("NoResponseDialog", "Redial"));
    pLater->setToolTip(QCoreApplication::translate("NoResponseDialog", "Later"));
    m_pCentral->installEventFilter(this);
    connect(pRedial, &QPushButton::clicked, this, &CNoResponseDialog::OnBtnClicked);
    connect(pLater, &QPushButton::clicked, this, &CNoResponseDialog::OnBtnClicked);
    setObjectName("CNoResponseDialog");
    ApplyClassStyleSheet(this);
}

void CNoResponseDialog::SetDeviceName(const QString& strName)
{
    m_pDeviceName->setText(strName);
}

void CNoResponseDialog::OnBtnClicked()
{
    const QString strName = sender() ? sender()->objectName() : QString();
    if (strName == "btnLater")
        emit SgnNoResponseAccept(false);
    else if (strName == "btnRedial")
        emit SgnNoResponseAccept(true);
}

bool CNoResponseDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The shade goes under the central widget's own painting, so that the question stays readable.
    if (pWatched == m_pCentral && pEvent->type() == QEvent::Paint) {
        QPainter painter(m_pCentral);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor("black"));
        painter.setBrush(QBrush(QColor("black"), Qt::SolidPattern));
        painter.setOpacity(ShadeOpacity);
        painter.drawRect(m_pCentral->rect());
        return false;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// ---- CTalkTimeCover

CTalkTimeCover::CTalkTimeCover(QWidget* pParent) : QWidget(pParent), m_pLabel(new QLabel(this))
{
    // A small badge over the caller's video, which stays readable also where no compositor blends it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The operator keeps the keyboard in the call dialog.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(TalkTimeCoverSize);
    setStyleSheet("background-color: transparent;");
    m_pLabel->setObjectName("m_labelFishCamIcon");
    QFont font("Lato", 14);
    font.setWeight(50);
    font.setItalic(false);
    m_pLabel->setFont(font);
    m_pLabel->setStyleSheet("color:rgba(255,255,255,210);");
    m_pLabel->setContentsMargins(12, 0, 0, 0);
    m_pLabel->setTextFormat(Qt::PlainText);
    setObjectName("CTalkTimeCover");
    ApplyClassStyleSheet(this);
}

void CTalkTimeCover::SetText(const QString& strText)
{
    m_pLabel->setText(strText);
}

QString CTalkTimeCover::Text() const
{
    return m_pLabel->text();
}

CTalkTimeCover::~CTalkTimeCover()
{
    Vicore::CToolWnd::Instance().DelToolWnd(this);
}

void CTalkTimeCover::PlaceAt(const QPoint& point)
{
    QWidget* pArea = parentWidget();
    if (!pArea)
        return move(point);
    // It keeps this place over the video while the dialog moves, and hides with the dialog.
    Vicore::CToolWnd::Instance().AddToolWnd(this, pArea, point);
    move(pArea->mapToGlobal(point));
    raise();
}

void CTalkTimeCover::resizeEvent(QResizeEvent* pEvent)
{
    m_pLabel->setGeometry(0, 0, width(), height());
    QWidget::resizeEvent(pEvent);
}

} // namespace WebBusinessModule
