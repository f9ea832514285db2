#include "WindowModule/ToolBar/VideoWndToolBar.h"

#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"

namespace WindowModule {

namespace {

constexpr int TitleLeft = 12;
constexpr int StatusGap = 6;
constexpr int StatusHeight = 20;
constexpr int SignalWidth = 24;
constexpr int PowerWidth = 22;

} // namespace

CVideoWndToolBar::CVideoWndToolBar(const QString& strObjectName, QWidget* pParent)
    : CWndBar(pParent),
      m_pTitle(new WYGUI::WyElidedLabel(this)),
      m_pSignal(new QLabel(this)),
      m_pPower(new QLabel(this)),
      m_pBattery(new QLabel(this))
{
    m_pTitle->setObjectName("LAB_TEXT");
    m_pBattery->setObjectName("LAB_POWERVALUE");
    m_pSignal->resize(SignalWidth, StatusHeight);
    m_pPower->resize(PowerWidth, StatusHeight);
    for (QLabel* pLabel : {m_pTitle, m_pSignal, m_pPower, m_pBattery})
        pLabel->setMouseTracking(true);
    SetDeviceCommInfoVisible(false);

    setObjectName(strObjectName);
    QString strSheet;
    if (RMX::loadStyleSheet(RMX::GetSkinPath("WindowModule/ToolBar", "CVideoWndToolBar.qss"), strSheet))
        setStyleSheet(strSheet);
}

void CVideoWndToolBar::InitButtons(const std::vector<int>& ids)
{
    RemoveButtonsExcept({});
    for (const int iId : ids) {
        if (!GetButton(iId))
            CreateButton(iId);
    }
    UpdateBtnPos();
}

void CVideoWndToolBar::UpdateBtnPos()
{
    const int x = PlaceButtonsFromRight();
    m_pTitle->setGeometry(TitleLeft, 0, std::max(x - TitleLeft, 0), HasVisibleBtn() ? height() : 0);
    PlaceStatusLabels();
}

int CVideoWndToolBar::SetInstantPlaybackChecked(int iId, bool bChecked)
{
    if (SetBtnChecked(iId, bChecked) != WndResult_Ok)
        return WndResult_Failed;
    SetBtnToolTip(iId, bChecked ? tr("Stop Instant Playback") : tr("Instant Playback"));
    return WndResult_Ok;
}

// The title and the labels after it

void CVideoWndToolBar::SetText(const QString& strText, const QString& strTip)
{
    if (strText == m_pTitle->text())
        return;
    m_pTitle->setText(strText);
    m_pTitle->setToolTip(WYGUI::PlainToolTip(strTip));
    PlaceStatusLabels();
}

QString CVideoWndToolBar::GetText() const
{
    return m_pTitle->text();
}

QFontMetrics CVideoWndToolBar::GetTextFontMetrics() const
{
    m_pTitle->ensurePolished();
    return m_pTitle->fontMetrics();
}

QRect CVideoWndToolBar::GetTextRect() const
{
    return m_pTitle->rect();
}

void CVideoWndToolBar::SetDeviceCommInfo(const QPixmap& signal, const QPixmap& power, int iBattery)
{
    m_pSignal->setPixmap(signal);
    m_pPower->setPixmap(power);
    m_pBattery->setText(iBattery == UnknownBattery ? QString() : QString("%1%").arg(iBattery));
    WYGUI::SetStyleProperty(m_pBattery, "empty", iBattery == 0);
    m_pBattery->resize(m_pBattery->sizeHint().width(), StatusHeight);
    PlaceStatusLabels();
}

void CVideoWndToolBar::SetDeviceCommInfoVisible(bool bVisible)
{
    for (QLabel* pLabel : {m_pSignal, m_pPower, m_pBattery})
        pLabel->setVisible(bVisible);
}

// The title has the first claim on the room; a label that would reach the buttons goes out of sight.
void CVideoWndToolBar::PlaceStatusLabels()
{
    const int iLimit = m_pTitle->geometry().right() - StatusGap;
    int x = TitleLeft + GetTextFontMetrics().horizontalAdvance(m_pTitle->text()) + StatusGap;
    for (QLabel* pLabel : {m_pSignal, m_pPower, m_pBattery}) {
        pLabel->move(x + pLabel->width() > iLimit ? -pLabel->width() : x, CenteredTop(pLabel));
        x += pLabel->width();
    }
}

} // namespace WindowModule
