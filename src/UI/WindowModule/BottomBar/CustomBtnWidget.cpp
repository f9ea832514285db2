#include "WindowModule/BottomBar/CustomBtnWidget.h"

#include "WindowModule/Cover/WndBar.h"
#include "facade/GlobalInfo.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"

#include <QtMath>

namespace WindowModule {

namespace {

constexpr int PopupCell = 32;
constexpr int PopupMargin = 4;

template <class Owner>
QAbstractButton* CreateTriggerButton(const CustomBtnInfo_t& info, int iSize, Owner* pOwner)
{
    auto* pButton = new WYGUI::WyGhostButton(pOwner);
    pButton->setObjectName(info.strIconKey);
    pButton->setAccessibleName(info.strToolTip);
    pButton->setToolTip(WYGUI::PlainToolTip(info.strToolTip));
    pButton->setFixedSize(iSize, iSize);
    pButton->SetBackgroundImage(Vicore::CGlobalInfo::Instance().GetSoftTriggerIconPath(info.strIconKey));
    QObject::connect(pButton, &QAbstractButton::clicked, pOwner,
                     [pOwner, iId = info.iId] { emit pOwner->SignalBtnClicked(iId); });
    return pButton;
}

} // namespace

CCustomBtnPopView::CCustomBtnPopView(QWidget* pParent) : QFrame(pParent, Qt::Popup)
{
    setObjectName("CCustomBtnPopView");
    // Otherwise the click on "More" that closes the pop-up would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
}

void CCustomBtnPopView::SetButtons(const std::vector<CustomBtnInfo_t>& buttons)
{
    qDeleteAll(findChildren<QAbstractButton*>());
    const int iCount = int(buttons.size());
    if (iCount == 0)
        return;

    const int iColumns = qCeil(qSqrt(iCount));
    const int iRows = (iCount + iColumns - 1) / iColumns;
    for (int i = 0; i < iCount; ++i) {
        QAbstractButton* pButton = CreateTriggerButton(buttons[i], PopupCell, this);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->move(PopupMargin + i % iColumns * PopupCell, PopupMargin + i / iColumns * PopupCell);
        pButton->show();
    }
    setFixedSize(iColumns * PopupCell + 2 * PopupMargin, iRows * PopupCell + 2 * PopupMargin);
}

CCustomBtnWidget::CCustomBtnWidget(int iBtnSize, int iSpacing, QWidget* pParent)
    : QWidget(pParent),
      m_iBtnSize(iBtnSize),
      m_iSpacing(iSpacing),
      m_pMore(CreateBarButton({0, "BTN_CUSTROM_MORE", QT_TR_NOOP("More"), "20_general_more.svg"}, iBtnSize, this))
{
    setMouseTracking(true);
    resize(0, iBtnSize);
    m_pMore->hide();
    connect(m_pMore, &QAbstractButton::clicked, this, &CCustomBtnWidget::OnShowPopup);
}

void CCustomBtnWidget::AddButton(const CustomBtnInfo_t& info)
{
    m_entries.push_back({info, CreateTriggerButton(info, m_iBtnSize, this)});
}

void CCustomBtnWidget::SetAvailableWidth(int iWidth)
{
    const int iStep = m_iSpacing + m_iBtnSize;
    const int iPlaces = qBound(0, iWidth / iStep, GetBtnCount());
    const bool bAllFit = iPlaces == GetBtnCount();
    const int iShown = bAllFit ? iPlaces : std::max(iPlaces - 1, 0);

    for (int i = 0; i < GetBtnCount(); ++i) {
        m_entries[i].pButton->move(m_iSpacing + i * iStep, 0);
        m_entries[i].pButton->setVisible(i < iShown);
    }
    m_pMore->move(m_iSpacing + iShown * iStep, 0);
    m_pMore->setVisible(!bAllFit);
    resize(iPlaces * iStep, m_iBtnSize);
}

void CCustomBtnWidget::OnShowPopup()
{
    if (!m_pPopView) {
        m_pPopView = new CCustomBtnPopView(this);
        connect(m_pPopView, &CCustomBtnPopView::SignalBtnClicked, this, &CCustomBtnWidget::SignalBtnClicked);
    }

    std::vector<CustomBtnInfo_t> hidden;
    for (const Entry_t& entry : m_entries) {
        if (entry.pButton->isHidden())
            hidden.push_back(entry.info);
    }
    m_pPopView->SetButtons(hidden);

    // Above the button, so that it lies over its own window and not over the one below.
    const QPoint corner = m_pMore->mapToGlobal(QPoint(0, -m_pPopView->height() - PopupMargin));
    m_pPopView->move(WYGUI::WyPoint::FitOnScreen({corner, m_pPopView->size()}));
    m_pPopView->show();
}

} // namespace WindowModule
