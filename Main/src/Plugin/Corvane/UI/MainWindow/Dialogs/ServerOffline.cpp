#include "Corvane/MainWindow/Dialogs/ServerOffline.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>

namespace Corvane {

using namespace FormParts;

CServerOffline::CServerOffline(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    QWidget* pRoot = Create(this, "wgtRoot");
    Column(this, 0, {pRoot});

    auto* pIcon = Create<QLabel>(pRoot, "lblServerOffilneIcon", {160, 160});
    auto* pPrompt = Create<QLabel>(pRoot, "labelPrompt");
    pPrompt->setText(tr("The connection of the service is abnormal. Please log in again to connect."));
    auto* pQuit = Create<WYGUI::WyPushButton>(pRoot, "m_btnQuit", {256, FieldHeight});
    pQuit->setText(tr("OK"));
    Column(pRoot, 24, {Stretch, pIcon, pPrompt, pQuit, Stretch});
    for (QWidget* pPart : std::initializer_list<QWidget*>{pIcon, pPrompt, pQuit})
        pRoot->layout()->setAlignment(pPart, Qt::AlignHCenter);
    connect(pQuit, &QPushButton::clicked, this, &CServerOffline::SignalRestart);

    setWindowModality(Qt::ApplicationModal);
    parent->installEventFilter(this);
    setObjectName("CServerOffline");
    RMX::ApplyStyleSheet(this, "Corvane");
}

bool CServerOffline::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        setGeometry(parentWidget()->geometry());
    return QWidget::eventFilter(watched, event);
}

void CServerOffline::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace Corvane
