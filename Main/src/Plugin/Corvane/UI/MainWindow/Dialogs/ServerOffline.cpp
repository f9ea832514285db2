#include "Corvane/MainWindow/Dialogs/ServerOffline.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>

namespace Corvane {

using namespace FormParts;

namespace {

constexpr QSize PanelMinimumSize(416, 280);
constexpr int PanelSideMargin = 32;
constexpr int PanelSpacing = 24;

} // namespace

CServerOffline::CServerOffline(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    QWidget* pRoot = Create(this, "wgtRoot");
    Column(this, 0, {pRoot});
    QWidget* pCenter = Create(pRoot, "wgtCenter");
    Column(pRoot, 0, {pCenter});

    QWidget* pPanel = Create(pCenter, "wgtMove");
    pPanel->setMinimumSize(PanelMinimumSize);
    pPanel->setMaximumHeight(PanelMinimumSize.height());
    auto* pIcon = Create<QLabel>(pPanel, "lblServerOffilneIcon", {160, 160});
    auto* pPrompt = Create<QLabel>(pPanel, "labelPrompt");
    pPrompt->setAlignment(Qt::AlignCenter);
    pPrompt->setText(tr("The connection of the service is abnormal. Please log in again to connect."));
    auto* pQuit = Create<WYGUI::WyPushButton>(pPanel, "m_btnQuit", {256, FieldHeight});
    pQuit->setText(tr("OK"));
    Column(pPanel, PanelSpacing, {pIcon, pPrompt, pQuit}, {PanelSideMargin, 0, PanelSideMargin, 0});
    for (QWidget* pPart : std::initializer_list<QWidget*>{pIcon, pQuit})
        pPanel->layout()->setAlignment(pPart, Qt::AlignHCenter);
    // Spacers on every side keep the panel in the middle of the window.
    auto* pRows = new QVBoxLayout(pCenter);
    pRows->setContentsMargins({});
    auto* pColumns = new QHBoxLayout;
    pColumns->addStretch();
    pColumns->addWidget(pPanel);
    pColumns->addStretch();
    pRows->addStretch();
    pRows->addLayout(pColumns);
    pRows->addStretch();
    connect(pQuit, &QPushButton::clicked, this, &CServerOffline::OnRestart);

    if (parent) {
        parent->installEventFilter(this);
        resize(parent->size());
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::ApplicationModal);
    setObjectName("CServerOffline");
    RMX::ApplyStyleSheet(this, "Corvane");
}

void CServerOffline::OnRestart()
{
    emit SignalRestart();
}

bool CServerOffline::eventFilter(QObject* watched, QEvent* event)
{
    // It follows a move too: it is a window of its own, which would otherwise stay behind.
    const bool bParent = watched == parentWidget();
    if (bParent && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        setGeometry(parentWidget()->geometry().adjusted(0, 0, -1, -1));
    return QWidget::eventFilter(watched, event);
}

void CServerOffline::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace Corvane
