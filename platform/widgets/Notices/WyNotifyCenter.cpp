/*
 * Shows a header with a clear button above either a scrolling list of cards or an empty page. It
 * keeps no notices itself: SignalClear asks the owner to clear them, and the owner answers by
 * calling SetCards with the new rows.
 */
#include "widgets/Notices/WyNotifyCenter.h"

#include "widgets/Notices/WyNoticeCard.h"
#include "widgets/WyButtons.h"
#include "widgets/WyEmptyPage.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace WYGUI {

WyNotifyCenter::WyNotifyCenter(QWidget* parent) : QFrame(parent), m_pList(new QScrollArea), m_pEmpty(new WyEmptyPage)
{
    auto* title = new QLabel(tr("Notification Center"));
    title->setObjectName("centerTitle");
    auto* clear = new WyTextPushButton(tr("Clear All"));
    connect(clear, &QPushButton::clicked, this, &WyNotifyCenter::SignalClear);
    m_pClear = clear;

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 14, 16, 12);
    header->addWidget(title, 1);
    header->addWidget(clear);

    m_pList->setWidgetResizable(true);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pEmpty->SetText(tr("No notifications"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(header);
    // List and empty page have the same stretch, and SetCards shows one of them at a time, so
    // whichever is visible fills the space.
    column->addWidget(m_pList, 1);
    column->addWidget(m_pEmpty, 1);
}

void WyNotifyCenter::SetCards(const QList<WyNoticeCard*>& cards)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (WyNoticeCard* card : cards)
        column->addWidget(card);
    // Keeps a few cards at the top instead of spreading them over the height.
    column->addStretch();

    // Later, because following a row's link may itself file a notice.
    if (QWidget* previous = m_pList->takeWidget())
        previous->deleteLater();
    // setWidget() deletes a page still in place at once, so the old one has to be taken out before
    // this.
    m_pList->setWidget(page);
    m_pList->setVisible(!cards.isEmpty());
    m_pEmpty->setVisible(cards.isEmpty());
    m_pClear->setEnabled(!cards.isEmpty());
}

} // namespace WYGUI
