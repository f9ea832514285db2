#include "Corvane/Login/LockDlg.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "facade/LockDlgStatus.h"
#include "widgets/Skin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>

namespace Corvane {

using namespace FormParts;

namespace {

/// Until it takes its parent's size.
constexpr QSize FormSize(827, 659);

} // namespace

CLockDlg::CLockDlg(QWidget* parent) : QWidget(parent)
{
    resize(FormSize);
    QWidget* root = Create(this, "wgtRoot");
    Column(this, 0, {root});

    m_pPanel = Create(root, "wgtMove", {240, 180});
    m_pImage = Create<QLabel>(m_pPanel, "lbLockImage", {48, 48});
    m_pTip = Create<QLabel>(m_pPanel, "lbTipUnlock");
    m_pTip->setAlignment(Qt::AlignCenter);
    SetTextAndTip(m_pTip, tr("Click to Unlock Client"));
    Column(m_pPanel, 16, {m_pImage, m_pTip, Stretch}, {25, 46, 25, 0});
    m_pPanel->layout()->setAlignment(m_pImage, Qt::AlignHCenter);
    m_pPanel->setCursor(Qt::PointingHandCursor);
    m_pPanel->installEventFilter(this);

    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    if (parent) {
        setGeometry(parent->geometry());
        parent->installEventFilter(this);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::ApplicationModal);
    setObjectName("CLockDlg");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CLockDlg::SetUnlockTipVisible(bool visible)
{
    m_pPanel->setVisible(visible);
}

bool CLockDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPanel && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        for (QLabel* label : {m_pTip, m_pImage})
            WYGUI::SetStyleProperty(label, "type", event->type() == QEvent::Enter ? "Enter" : "Leave");
    } else if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        setGeometry(parentWidget()->geometry().adjusted(0, 0, -1, -1));
    }
    return QWidget::eventFilter(watched, event);
}

void CLockDlg::showEvent(QShowEvent* event)
{
    m_pPanel->move((width() - m_pPanel->width()) / 2, (height() - m_pPanel->height()) / 2);
    if (parentWidget() && parentWidget()->windowState() == Qt::WindowMinimized)
        parentWidget()->setWindowState(Qt::WindowActive);
    Vicore::CLockDlgStatus::Instance().SetLocked(true);
    QWidget::showEvent(event);
}

void CLockDlg::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);

    // A successful unlock may destroy this screen before the signal returns.
    if (m_pPanel->geometry().contains(event->pos())) {
        event->accept();
        emit sgnShowUnLockDlg();
        return;
    }

    // Held back to the edges near the far corner, then set just off the pointer.
    m_pPanel->hide();
    m_pPanel->move(std::min(event->x(), width() - m_pPanel->width()) + 1,
                   std::min(event->y(), height() - m_pPanel->height()) + 1);
    m_pPanel->show();
}

void CLockDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(event);
}

void CLockDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace Corvane
