/*
 * Shows a dot, a name and a stop button in a row 32 high whose width follows its texts.
 * UpdateStatus puts in the texts and FitWidth measures them, so FitWidth has to run again after an
 * UpdateStatus for the widths to settle. A click on the button emits sgnClicked and then hides the
 * row; carrying out the stop is left to whoever is connected.
 */
#include "WindowModule/BottomBar/CustomBtnPtzStatus.h"

#include "widgets/WyButtons.h"
#include "widgets/WyLabels.h"

#include "widgets/Skin.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace WindowModule {

namespace {

constexpr QSize StatusSize(95, 32);
constexpr int DotColumnWidth = 10;
constexpr int DotSize = 6;
constexpr int RightMargin = 5;
constexpr int StopBottomMargin = 2;
constexpr int StopHeight = 20;
// Room around the name and the stop button: the dot's column, the margin and the gaps.
constexpr int FrameWidth = 19;
constexpr int StopPadding = 5;
constexpr int LabelPadding = 5;
constexpr int NarrowLabelRoom = 81;
constexpr int SqueezedLabelRoom = 14;

QVBoxLayout* Column(QWidget* pWidget, const QMargins& margins)
{
    auto* pLayout = new QVBoxLayout(pWidget);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(margins);
    return pLayout;
}

} // namespace

CCustomBtnPtzStatus::CCustomBtnPtzStatus(QWidget* pParent)
    : QWidget(pParent), m_pTitle(new WYGUI::WyElidedLabel), m_pStop(new WYGUI::WyTextPushButton)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setObjectName("horizontalLayout");
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, RightMargin, 0);

    auto* pDotColumn = new QWidget;
    pDotColumn->setObjectName("widget");
    pDotColumn->setFixedWidth(DotColumnWidth);
    QVBoxLayout* pDotLayout = Column(pDotColumn, {});
    pDotLayout->setObjectName("verticalLayout");
    auto* pDot = new QLabel;
    pDot->setObjectName("labelTip");
    pDot->setFixedSize(DotSize, DotSize);
    pDotLayout->addStretch();
    pDotLayout->addWidget(pDot);
    pDotLayout->addStretch();

    m_pTitle->setObjectName("labelTitle");
    auto* pStopColumn = new QWidget;
    pStopColumn->setObjectName("widget_2");
    QVBoxLayout* pStopLayout = Column(pStopColumn, {0, 0, 0, StopBottomMargin});
    pStopLayout->setObjectName("verticalLayout_2");
    m_pStop->setObjectName("btnStop");
    m_pStop->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pStop->setFixedHeight(StopHeight);
    pStopLayout->addWidget(m_pStop);

    // The title and both columns were made without a parent. Adding them to the layout that sits
    // on this widget makes them its children, so it deletes them.
    pLayout->addWidget(pDotColumn);
    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(pStopColumn);

    setFixedSize(StatusSize);
    setObjectName("CCustomBtnPtzStatus");
    RMX::ApplyStyleSheet(this, "WindowModule/BottomBar");
    connect(m_pStop, &QPushButton::clicked, this, &CCustomBtnPtzStatus::OnStopClicked);
}

void CCustomBtnPtzStatus::UpdateStatus(int iValue, const QString& strText, PtzStatusKind_e eKind)
{
    m_iKind = eKind;
    m_iValue = iValue;
    // A kind other than recording, tour or pattern gets an empty caption, whose advance of 0
    // leaves the button without width.
    if (eKind == PtzStatus_RecordingPattern)
        m_pStop->setText(tr("Stop Recording"));
    else
        m_pStop->setText(eKind == PtzStatus_Tour || eKind == PtzStatus_Pattern ? tr("Stop") : QString());
    m_pTitle->setText(strText);
    // This is the bare width of the text; FitWidth sets it again with the padding.
    m_pStop->setFixedWidth(m_pStop->fontMetrics().horizontalAdvance(m_pStop->text()));
}

void CCustomBtnPtzStatus::FitWidth(int iMaxWidth)
{
    // The style sheet's fonts may not be in force before the first show, and the widths below must
    // be measured with the final ones.
    ensurePolished();
    const int iLabel = m_pTitle->fontMetrics().horizontalAdvance(m_pTitle->text());
    const int iStop = m_pStop->fontMetrics().horizontalAdvance(m_pStop->text()) + StopPadding;
    m_pStop->setFixedWidth(iStop);
    const int iNeed = iLabel + FrameWidth + iStop;
    // With a name 60 wide and a stop text of 25, iStop is 30 and iNeed 109. A room of 200 then
    // gives a width of 109, a room of 100 keeps 100 and leaves the name 56, and a room of 80 gives
    // 95 with 51 for the name.
    if (iMaxWidth >= iNeed) {
        setFixedWidth(iNeed);
        m_pTitle->setFixedWidth(iLabel + LabelPadding);
    } else if (iMaxWidth < StatusSize.width()) {
        setFixedWidth(StatusSize.width());
        // The stop button keeps its full width, so a long caption can use up the name's room; the
        // bound stops the width from turning negative.
        m_pTitle->setFixedWidth(std::max(NarrowLabelRoom - iStop, 0));
    } else {
        setFixedWidth(iMaxWidth);
        m_pTitle->setFixedWidth(std::max(iMaxWidth - iStop - SqueezedLabelRoom, 0));
    }
}

void CCustomBtnPtzStatus::OnStopClicked()
{
    emit sgnClicked();
    hide();
}

} // namespace WindowModule
