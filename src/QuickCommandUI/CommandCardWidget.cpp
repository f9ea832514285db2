#include "QuickCommandUI/CommandCardWidget.h"

#include "facade/gatekit/QuickCommandRequests.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace QuickCommandUI {

CCommandCardWidget::CCommandCardWidget(QWidget* pParent, bool bPlaceholder)
    : QWidget(pParent), m_pBody(new QWidget), m_pName(new WYGUI::WyElidedLabel), m_pShortcut(new WYGUI::WyElidedLabel)
{
    setObjectName("CCommandCardWidget");
    setFixedSize(300, 60);
    m_pBody->setObjectName("widget");
    m_pBody->setProperty("PlaceHolder", bPlaceholder);
    m_pName->setObjectName("lbQuickCommandName");
    m_pName->setFixedHeight(20);
    m_pShortcut->setObjectName("lbShortCutKey");
    if (!bPlaceholder)
        setCursor(Qt::PointingHandCursor);

    auto* pTexts = new QVBoxLayout(m_pBody);
    pTexts->setContentsMargins(12, 8, 12, 8);
    pTexts->setSpacing(8);
    pTexts->addWidget(m_pName);
    pTexts->addWidget(m_pShortcut);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->addWidget(m_pBody);
    RMX::ApplyStyleSheet(this, "QuickCommandUI");
}

void CCommandCardWidget::SetQuickCommand(const Gatekit::QuickCommand& command)
{
    m_strCommandId = command.strId;
    m_pName->setText(QString::fromStdString(command.strName));
    m_pShortcut->setText(command.bShortcutEnabled ? QString::fromStdString(command.strShortcut) : QString());
}

void CCommandCardWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(pEvent);
    WYGUI::SetStyleProperty(m_pBody, "pressed", true);
}

void CCommandCardWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(pEvent);
    WYGUI::SetStyleProperty(m_pBody, "pressed", false);
    emit SignalCommandCardClicked();
}

} // namespace QuickCommandUI
