/*
 * Shows the position in a run of pages, with a button to either side. Pages count from 0 inside
 * and in the signal, and from 1 in the label. The buttons, the owner and a new total all go
 * through SetCurrentPage, which limits the page, refreshes the display and signals a real change.
 */
#include "widgets/WyPageCtrl.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"

#include <QHBoxLayout>
#include <QLabel>

namespace WYGUI {

WyPageCtrl::WyPageCtrl(QWidget* parent)
    : QWidget(parent),
      m_pPrevious(CreateStepButton("btnPreviousPage", "20_general_arrow_left.svg", tr("Previous"), -1)),
      m_pPosition(new QLabel(this)),
      m_pNext(CreateStepButton("btnNextPage", "20_general_arrow_right.svg", tr("Next"), +1))
{
    m_pPosition->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pPrevious);
    row->addWidget(m_pPosition, 1);
    row->addWidget(m_pNext);
    SetCurrentPage(0);
}

WyGhostButton* WyPageCtrl::CreateStepButton(const QString& name, const QString& icon, const QString& tip, int step)
{
    auto* button = new WyGhostButton(this);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->SetBackgroundImage(RMX::IconPath(icon));
    connect(button, &QPushButton::clicked, this, [this, step] { SetCurrentPage(m_iPage + step); });
    return button;
}

void WyPageCtrl::SetTotalPage(int count)
{
    // At least one page is kept, so the range in SetCurrentPage is never empty; a count of 0 shows
    // "1 / 1".
    m_iCount = std::max(count, 1);
    // Shrinking from 5 pages to 3 while on page 4 moves to page 2 and signals it.
    SetCurrentPage(m_iPage);
}

void WyPageCtrl::SetCurrentPage(int page)
{
    const int previous = std::exchange(m_iPage, qBound(0, page, m_iCount - 1));
    m_pPosition->setText(QStringLiteral("%1 / %2").arg(m_iPage + 1).arg(m_iCount));
    m_pPrevious->setEnabled(m_iPage > 0);
    m_pNext->setEnabled(m_iPage < m_iCount - 1);
    if (m_iPage != previous)
        emit sgnPageChange(m_iPage, m_iCount);
}

} // namespace WYGUI
