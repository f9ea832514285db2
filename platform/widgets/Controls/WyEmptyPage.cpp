#include "widgets/WyEmptyPage.h"

#include "widgets/Skin.h"

#include <QLabel>
#include <QVBoxLayout>

namespace WYGUI {

WyEmptyPage::WyEmptyPage(QWidget* parent) : QWidget(parent), m_pImage(new QLabel(this)), m_pText(new QLabel(this))
{
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setAlignment(Qt::AlignCenter);
    m_pText->setWordWrap(true);

    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(m_pImage, 0, Qt::AlignHCenter);
    column->addWidget(m_pText);
    column->addStretch();

    SetImage(RMX::IconPath("80_empty_data.svg"));
    SetText(tr("No data"));
    SetSpacing(8);
}

void WyEmptyPage::SetText(const QString& text)
{
    m_pText->setText(text);
}

void WyEmptyPage::SetImage(const QString& path)
{
    m_pImage->setPixmap(SkinPixmap(path));
}

void WyEmptyPage::SetSpacing(int pixels)
{
    layout()->setSpacing(pixels);
}

void WyEmptyPage::SetTextSize(const QSize& size)
{
    m_pText->setFixedSize(size);
    layout()->setAlignment(m_pText, Qt::AlignHCenter);
}

} // namespace WYGUI
