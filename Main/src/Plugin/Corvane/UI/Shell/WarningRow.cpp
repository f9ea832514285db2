#include "Corvane/Shell/WarningRow.h"

#include "widgets/Skin.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Corvane {

CWarningRow::CWarningRow(QWidget* pParent) : QWidget(pParent), m_pIcon(new QLabel), m_pText(new QLabel)
{
    setObjectName("CWarningRow");
    RMX::ApplyStyleSheet(this, "Corvane");

    m_pIcon->setObjectName("msgbox_icon_label");
    m_pIcon->setAlignment(Qt::AlignCenter);
    m_pIcon->setPixmap(WYGUI::SkinPixmap(RMX::IconPath("36_bigprompt_warning.svg")));

    m_pText->setObjectName("msgbox_label");
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(32, 20, 32, 20);
    pLayout->setSpacing(8);
    pLayout->addWidget(m_pIcon);
    pLayout->addWidget(m_pText, 1);
}

int CWarningRow::TextHeightForWidth(int iWidth) const
{
    const QMargins margins = layout()->contentsMargins();
    const int iTextWidth =
        iWidth - margins.left() - margins.right() - layout()->spacing() - m_pIcon->sizeHint().width();
    return m_pText->heightForWidth(iTextWidth);
}

} // namespace Corvane
