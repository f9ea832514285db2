#include "WindowModule/BottomBar/CustomBtnWidget.h"

#include "WindowModule/Cover/WndBar.h"
#include "facade/GlobalInfo.h"
#include "widgets/WyButtons.h"
#include "widgets/WyGlobal.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtMath>

namespace WindowModule {

namespace {

constexpr int PopupButtonSide = 20;
constexpr int PopupGap = 8; // around and between the pop-up's buttons
constexpr int MostGridButtons = 100;
constexpr QPoint PopupOffset(-10, 10); // from the strip's bottom-right corner

template <class Owner>
QAbstractButton* CreateTriggerButton(const CustomBtnInfo_t& info, int iSize, Owner* pOwner)
{
    auto* pButton = new WYGUI::WyGhostButton(pOwner);
    pButton->setObjectName(info.strIconKey);
    pButton->setAccessibleName(info.strToolTip);
    pButton->setToolTip(WYGUI::PlainToolTip(info.strToolTip));
    pButton->setFixedSize(info.size.isValid() ? info.size : QSize(iSize, iSize));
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
    // A window that comes up meanwhile, such as the alarm that a trigger raised, takes the user elsewhere.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* pWindow) {
        if (pWindow && pWindow != windowHandle() && isVisible())
            hide();
    });
}

void CCustomBtnPopView::SetButtons(const std::vector<CustomBtnInfo_t>& buttons)
{
    qDeleteAll(std::exchange(m_buttons, {}));
    if (buttons.empty())
        return;

    for (const CustomBtnInfo_t& info : buttons) {
        auto* pButton = new CCustomButton(this);
        pButton->SetBtnInfo(info);
        pButton->setObjectName(info.strIconKey);
        pButton->setAccessibleName(info.strToolTip);
        pButton->setToolTip(WYGUI::PlainToolTip(info.strToolTip));
        pButton->setFixedSize(PopupButtonSide, PopupButtonSide);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->SetBackgroundImage(Vicore::CGlobalInfo::Instance().GetSoftTriggerIconPath(info.strIconKey));
        pButton->SetMainStyle();
        connect(pButton, &QAbstractButton::clicked, this, &CCustomBtnPopView::OnCustomBtnClicked);
        pButton->show();
        m_buttons.push_back(pButton);
    }
    LayoutButtons();
}

QSize PopupGridSize(int iButtons)
{
    if (iButtons < 1 || iButtons > MostGridButtons)
        return {1, 1};
    // The smallest square that holds them, less a row when that row would stay empty.
    const int iColumns = qCeil(qSqrt(iButtons));
    return {iColumns, (iButtons + iColumns - 1) / iColumns};
}

QRect PopupGeometry(const QPoint& stripCorner, const QSize& popup, const QRect& screen)
{
    // Below the strip's right end; to its left and above it where the screen would cut it off.
    const QSize size = popup.boundedTo(screen.size());
    QPoint corner = stripCorner;
    if (corner.x() + size.width() > screen.right())
        corner.rx() -= size.width();
    if (corner.y() + size.height() > screen.bottom())
        corner.ry() -= size.height();
    return {corner + PopupOffset, size};
}

void CCustomBtnPopView::LayoutButtons()
{
    const QSize grid = PopupGridSize(int(m_buttons.size()));
    const int iCell = PopupButtonSide + PopupGap;
    setFixedSize(iCell * grid.width() + PopupGap, iCell * grid.height() + PopupGap);
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        // Past the grid's last cell the buttons go on in the last row.
        const int iRow = std::min(i / grid.width(), grid.height() - 1);
        const int iColumn = i - iRow * grid.width();
        m_buttons[i]->move(PopupGap + iColumn * iCell, PopupGap + iRow * iCell);
    }
}

void CCustomBtnPopView::OnCustomBtnClicked()
{
    // The pop-up stays open, so that several triggers can be fired in a row.
    if (const auto* pButton = qobject_cast<const CCustomButton*>(sender()))
        emit SignalBtnClicked(pButton->GetBtnInfo().iId);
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
    // When not all fit, the More button takes the last place.
    const int iCut = iPlaces == GetBtnCount() ? iPlaces : std::max(iPlaces - 1, 0);
    for (int i = 0; i < GetBtnCount(); ++i)
        m_entries[i].pButton->move(m_iSpacing + i * iStep, 0);
    m_pMore->move(m_iSpacing + iCut * iStep, 0);
    UpdateMoreVisibility(iCut);
    resize(iPlaces * iStep, m_iBtnSize);
}

void CCustomBtnWidget::UpdateMoreVisibility(int iCut)
{
    m_pMore->setVisible(iCut < GetBtnCount());
    for (int i = 0; i < GetBtnCount(); ++i)
        m_entries[i].pButton->setVisible(i < iCut);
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

    m_pPopView->setGeometry(
        PopupGeometry(mapToGlobal(QPoint(width(), height())), m_pPopView->size(), screen()->availableGeometry()));
    m_pPopView->show();
    m_pPopView->setFocus(Qt::OtherFocusReason);
}

} // namespace WindowModule
