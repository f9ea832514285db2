/*
 * Builds the two overlays of an intercom window: a prompt with a redial and a later button, and a
 * small cover that shows a time text. The prompt paints its dark backdrop from an event filter on
 * its central widget, and both of its buttons end in one slot that turns the click into a yes or
 * no signal. The cover only shows the text it is given. Neither decides when it appears or goes.
 */
#include "WindowModule/VideoIntercom/IntercomShades.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

// A starting size only: it goes to resize(), so the prompt can still be stretched.
constexpr QSize ShadeDesignSize(540, 400);
constexpr QSize ShadeButtonSize(80, 30);
constexpr double ShadeOpacity = 0.3;

QPushButton* MakeShadeButton(QWidget* pParent, const char* szName, const char* szIcon)
{
    auto* pButton = new WYGUI::WyGhostButton(pParent);
    pButton->setObjectName(szName);
    pButton->SetMainStyle();
    pButton->setFixedSize(ShadeButtonSize);
    pButton->setIcon(QIcon(RMX::IconPath(szIcon)));
    return pButton;
}

} // namespace

CNoResponseWgt::CNoResponseWgt(QWidget* pParent) : CBaseShadeWnd(pParent)
{
    setObjectName("CNoResponseWgt");
    resize(ShadeDesignSize);
    auto* pGrid = new QGridLayout(this);
    pGrid->setObjectName("gridLayout");
    m_pCentral = new QWidget(this);
    m_pCentral->setObjectName("wgtCentral");
    pGrid->addWidget(m_pCentral, 0, 0);

    auto* pInnerGrid = new QGridLayout(m_pCentral);
    pInnerGrid->setObjectName("gridLayout_2");
    auto* pRows = new QVBoxLayout;
    pRows->setObjectName("verticalLayout");
    // This stretch and the one at the end share the spare height, which keeps the rows centred.
    pRows->addStretch();
    m_pDevice = new QLabel(m_pCentral);
    m_pDevice->setObjectName("m_plabVTDevice");
    m_pDevice->setFixedHeight(26);
    m_pDevice->setMaximumWidth(140);
    // Plain text keeps a device name with characters such as < or & from being read as markup.
    m_pDevice->setTextFormat(Qt::PlainText);
    pRows->addWidget(m_pDevice, 0, Qt::AlignHCenter);

    auto* pQuestion = new QHBoxLayout;
    auto* pPixmap = new QLabel(m_pCentral);
    pPixmap->setObjectName("labPixmap");
    pPixmap->setFixedSize(20, 20);
    // The translation context is written out because tr() would look under the class's own name.
    auto* pText = new QLabel(
        QCoreApplication::translate("NoResponseWgt", "The device is busy. Are you sure you want to call again?"),
        m_pCentral);
    pText->setObjectName("label");
    pText->setFixedHeight(26);
    pQuestion->addStretch();
    pQuestion->addWidget(pPixmap);
    pQuestion->addWidget(pText);
    pQuestion->addStretch();
    pRows->addLayout(pQuestion);

    auto* pButtons = new QHBoxLayout;
    m_pRedial = MakeShadeButton(m_pCentral, "btnRedial", "20_general_call_on.svg");
    m_pLater = MakeShadeButton(m_pCentral, "btnLater", "20_general_call_off.svg");
    pButtons->addStretch();
    pButtons->addWidget(m_pRedial);
    pButtons->addWidget(m_pLater);
    pButtons->addStretch();
    pRows->addLayout(pButtons);
    pRows->addStretch();
    pInnerGrid->addLayout(pRows, 0, 0);

    RMX::ApplyStyleSheet(this, "WindowModule");
    m_pCentral->installEventFilter(this);
    connect(m_pRedial, &QPushButton::clicked, this, &CNoResponseWgt::OnBtnClicked);
    connect(m_pLater, &QPushButton::clicked, this, &CNoResponseWgt::OnBtnClicked);
    // An explicit hide() keeps the prompt from appearing together with its parent.
    hide();
}

void CNoResponseWgt::SetDeviceText(const QString& strText)
{
    m_pDevice->setText(strText);
}

QString CNoResponseWgt::GetDeviceText() const
{
    return m_pDevice->text();
}

// Relies on sender(), so it works only when a button's signal calls it; a direct call emits
// nothing.
void CNoResponseWgt::OnBtnClicked()
{
    if (sender() == m_pLater) {
        emit SgnNoResponseAccept(false);
    } else if (sender() == m_pRedial) {
        emit SgnNoResponseAccept(true);
        emit SgnResetWaitTimer();
    }
}

bool CNoResponseWgt::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Returning true ends the paint event here, so the widget's own painting does not follow. The
    // labels and buttons get paint events of their own and stay fully opaque.
    if (pWatched == m_pCentral && pEvent->type() == QEvent::Paint) {
        QPainter painter(m_pCentral);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(ShadeOpacity);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawRect(m_pCentral->rect());
        return true;
    }
    return CBaseShadeWnd::eventFilter(pWatched, pEvent);
}

CTalkTimeCover::CTalkTimeCover(QWidget* pParent) : CBaseShadeWnd(pParent)
{
    setObjectName("CTalkTimeCover");
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(CoverSize);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName("m_labelFishCamIcon");
    QFont font("Microsoft YaHei", 18, QFont::Normal);
    m_pLabel->setFont(font);
    m_pLabel->setAlignment(Qt::AlignCenter);
    // No layout holds the label, so its geometry is set by hand, after setFixedSize() has given
    // rect() its 100 by 30.
    m_pLabel->setGeometry(rect());
    RMX::ApplyStyleSheet(this, "WindowModule");
}

void CTalkTimeCover::SetTimeText(const QString& strText)
{
    m_pLabel->setText(strText);
}

void CTalkTimeCover::resizeEvent(QResizeEvent* pEvent)
{
    m_pLabel->setGeometry(rect());
    CBaseShadeWnd::resizeEvent(pEvent);
}

} // namespace WindowModule
