#include "Corvane/Login/Widgets/MessageArea.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "widgets/Skin.h"

#include <QGridLayout>
#include <QLabel>

namespace Corvane {

using namespace FormParts;

CMessageArea::CMessageArea(QWidget* parent)
    : QFrame(parent),
      m_pIconBox(Create(this, "wgtIcon")),
      m_pIcon(Create<QLabel>(m_pIconBox, "labIcon", {20, 20})),
      m_pText(Create<QLabel>(Create(this, "wgtTipContent"), "msgLabel")),
      m_pButtonRow(Row(Create(this, "wgtButton"), 8, {Stretch}))
{
    // The icon keeps to the top of its column, the text fills its own.
    Column(m_pIconBox, 0, {m_pIcon, Stretch});
    m_pIconBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Column(m_pText->parentWidget(), 0, {m_pText});
    setObjectName("msgWidget");
    RMX::ApplyStyleSheet(this, "Corvane");
    setFixedWidth(ColumnWidth);
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(4);
    layout->addWidget(m_pIconBox, 0, 0);
    layout->addWidget(m_pText->parentWidget(), 0, 1);
    layout->addWidget(m_pButtonRow, 1, 0, 1, 2);

    m_pButtonRow->hide();
    hide();
}

void CMessageArea::ShowMessage(const QString& text, MessageType_e type)
{
    SetTextAndTip(m_pText, text);
    if (!text.isEmpty()) {
        for (QWidget* part : std::initializer_list<QWidget*>{this, m_pIcon})
            WYGUI::SetStyleProperty(part, "type", type == MessageType_e::Error ? "Error" : "Warm");
    }
    setVisible(!text.isEmpty());
}

void CMessageArea::AddButton(QWidget* button)
{
    m_pButtonRow->layout()->addWidget(button);
}

} // namespace Corvane
