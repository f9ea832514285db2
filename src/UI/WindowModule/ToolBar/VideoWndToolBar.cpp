/*
 * Lays out a strip whose buttons are placed from the right, whose title takes the width left of
 * them, and whose signal, power and battery labels follow the title's text. InitButtons has the
 * derived class build each button through CreateButton and ends in UpdateBtnPos. That places the
 * buttons first, then sizes the title, then places the labels, because each step needs the result
 * of the one before. A new title text or new device information repeats only the last step.
 */
#include "WindowModule/ToolBar/VideoWndToolBar.h"

#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyLabels.h"

namespace WindowModule {

namespace {

constexpr int TitleLeft = 12;
constexpr int SmallTitleTop = 5;
constexpr auto TitleStyle = "QLabel#LAB_TEXT{font-size:14px;}";
constexpr auto SmallTitleStyle = "QLabel#LAB_TEXT{font-size:10px;}";
constexpr auto BatteryStyle = "QLabel#LAB_POWERVALUE{font-size:14px;}";
constexpr auto BatteryLevelStyle = "color: rgb(245,245,245)";
constexpr auto BatteryEmptyStyle = "color: rgb(236,111,115)";
constexpr int StatusGap = 6;
constexpr int StatusHeight = 20;
constexpr QSize SignalSize(20, StatusHeight);
constexpr QSize PowerSize(22, StatusHeight);
constexpr QSize BatterySize(30, StatusHeight);
constexpr int PictureGap = 4;
// A label that does not fit is moved here instead of being hidden, so its hidden flag keeps saying
// whether it is wanted at all, and a later placement can bring it back.
constexpr int OutOfSight = -1000;

/// The gap between the end of the title and the first status label: 6, or less when the labels would overrun the
/// title's room, in which case half the spacing of the buttons is what is left to share.
int StatusLabelGap(int iSpacing, int iOverrun)
{
    const int iHalf = iSpacing / 2;
    if (iOverrun <= 0)
        return StatusGap;
    // With a spacing of 10 the half is 5: an overrun of 3 makes iOver 4 and the gap 5 - 2 = 3.
    // Once iOver exceeds 10 the gap stays at 5 / 2 = 2, and the caller moves what still does not
    // fit out of sight.
    const int iOver = iOverrun + 1;
    return iOver <= 2 * iHalf ? iHalf - iOver / 2 : iHalf / 2;
}

} // namespace

CVideoWndToolBar::CVideoWndToolBar(const QString& strObjectName, QWidget* pParent)
    : CWndBar(pParent),
      m_pTitle(new WYGUI::WyElidedLabel(this)),
      m_pSignal(new QLabel(this)),
      m_pPower(new QLabel(this)),
      m_pBattery(new QLabel(this))
{
    setObjectName(strObjectName);
    m_pTitle->setObjectName("LAB_TEXT");
    m_pTitle->setStyleSheet(TitleStyle);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitle->move(TitleLeft, 0);
    m_pBattery->setObjectName("LAB_POWERVALUE");
    m_pBattery->setStyleSheet(BatteryStyle);
    m_pBattery->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSignal->resize(SignalSize);
    m_pPower->resize(PowerSize);
    m_pBattery->resize(BatterySize);
    // Without tracking, a label receives mouse moves only while a button is held down.
    for (QLabel* pLabel : {m_pTitle, m_pSignal, m_pPower, m_pBattery})
        pLabel->setMouseTracking(true);
    SetDeviceCommInfoVisible(false);
}

void CVideoWndToolBar::ApplyNamedStyle(const char* szObjectName)
{
    // The name has to be set before the sheet is applied, because it selects the sheet. It
    // replaces the name given to the constructor.
    setObjectName(szObjectName);
    RMX::ApplyStyleSheet(this, "WindowModule/ToolBar");
}

void CVideoWndToolBar::SetSmallMode(bool bSmall)
{
    // The base must take the mode first, since TitleTop() reads it back through IsSmallMode().
    CWndBar::SetSmallMode(bSmall);
    m_pTitle->setStyleSheet(bSmall ? SmallTitleStyle : TitleStyle);
    m_pTitle->move(TitleLeft, TitleTop());
}

int CVideoWndToolBar::TitleTop() const
{
    return IsSmallMode() ? SmallTitleTop : 0;
}

void CVideoWndToolBar::InitButtons(const std::vector<int>& ids)
{
    const bool bReplaces = !KeepsEarlierButtons();
    // The set is emptied together with the buttons, or HasVisibleBtn() would go on reporting ids
    // that no longer have one.
    if (bReplaces) {
        RemoveButtonsExcept({});
        m_visibleBtns.clear();
    }
    for (const int iId : ids) {
        // Skips an id listed twice and, in a bar that keeps its earlier buttons, one that was
        // built by a former call.
        if (GetButton(iId))
            continue;
        CreateButton(iId);
        // CreateButton may build nothing for an id it does not know, so the button is looked up
        // again before it is counted.
        if (bReplaces && GetButton(iId))
            m_visibleBtns.insert(iId);
    }
    UpdateBtnPos();
}

void CVideoWndToolBar::SetBtnVisible(int iId, bool bVisible)
{
    if (!GetButton(iId))
        return;
    CWndBar::SetBtnVisible(iId, bVisible);
    if (bVisible)
        m_visibleBtns.insert(iId);
    else
        m_visibleBtns.erase(iId);
}

void CVideoWndToolBar::SetAllBtnVisible(bool bVisible)
{
    for (const auto& entry : Buttons())
        SetBtnVisible(entry.first, bVisible);
}

void CVideoWndToolBar::UpdateBtnPos()
{
    const int x = PlaceButtonsFromRight();
    // The title is as high as the buttons, and has no height while none shows.
    int iHeight = 0;
    for (const auto& [iId, pButton] : Buttons()) {
        if (!pButton->isHidden())
            iHeight = pButton->height();
    }
    // With the buttons starting at x = 200 the title gets 200 - 12 = 188 pixels; at x = 12 or less
    // its width is 0, never negative.
    m_pTitle->setGeometry(TitleLeft, TitleTop(), x >= TitleLeft + 1 ? x - TitleLeft : 0, iHeight);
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

int CVideoWndToolBar::SetText(const QString& strText, const QString& strTip)
{
    if (strText == m_pTitle->text())
        return WndResult_Ok;
    m_pTitle->setText(strText);
    m_pTitle->setToolTip(WYGUI::PlainToolTip(strTip));
    PlaceStatusLabels();
    return WndResult_Ok;
}

QString CVideoWndToolBar::GetText() const
{
    return m_pTitle->text();
}

QFontMetrics CVideoWndToolBar::GetTextFontMetrics() const
{
    // The font size comes from the style sheet, which takes effect when the label is polished;
    // measuring earlier could use the default font.
    m_pTitle->ensurePolished();
    return m_pTitle->fontMetrics();
}

QRect CVideoWndToolBar::GetTextRect() const
{
    return m_pTitle->rect();
}

void CVideoWndToolBar::SetDeviceCommInfo(const QPixmap& signal, const QPixmap& power, unsigned int uBattery)
{
    m_pPower->setPixmap(power);
    m_powerSource = power;
    m_pSignal->setPixmap(signal);
    m_signalSource = signal;
    if (uBattery == UnknownBattery) {
        m_pBattery->setText({});
    } else {
        // A level of 85 reads "85%". Zero is a known level and gets the empty colour, unlike
        // UnknownBattery, which leaves the text blank.
        m_pBattery->setText(QString("%1%").arg(uBattery));
        m_pBattery->setStyleSheet(uBattery != 0 ? BatteryLevelStyle : BatteryEmptyStyle);
    }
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
    const QRect title = m_pTitle->geometry();
    const int iTextWidth = GetTextFontMetrics().horizontalAdvance(m_pTitle->text());
    const int iLimit = title.left() + title.width() - StatusGap;
    int iGap = StatusGap;
    // isHidden() tests the label's own flag, so the layout also works while the bar itself is not
    // on screen. The gap is adjusted only when both pictures are wanted.
    if (!m_pSignal->isHidden() && !m_pPower->isHidden()) {
        const int iHalf = GetSpacing() / 2;
        const int iOverrun = 2 * iHalf - iLimit + m_pBattery->width() + m_pPower->width() + m_pSignal->width()
                             + title.left() + iTextWidth;
        iGap = StatusLabelGap(GetSpacing(), iOverrun);
    }

    // A picture that was shrunk meanwhile shows its source at its own size again.
    const auto restore = [](QLabel* pLabel, const QSize& size, const QPixmap& source) {
        if (!pLabel->pixmap(Qt::ReturnByValue).isNull() && pLabel->width() != size.width() && !source.isNull()) {
            pLabel->resize(size);
            pLabel->setPixmap(source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    };
    restore(m_pSignal, SignalSize, m_signalSource);
    restore(m_pPower, PowerSize, m_powerSource);

    const int iCentre = title.top() + title.height() / 2;
    // Take a title 188 wide at 12 with 100 pixels of text, a gap of 6 and all three labels shown:
    // the limit is 194, the signal goes to 118, the power to 142 and the battery to 164, where its
    // end just meets the limit.
    int x = title.left() + iGap + iTextWidth;
    for (QLabel* pLabel : {m_pSignal, m_pPower, m_pBattery}) {
        if (pLabel->isHidden())
            continue;
        const int y = iCentre - pLabel->height() / 2;
        if (x + pLabel->width() > iLimit) {
            // x does not advance here, so the next label is tried at the same place.
            pLabel->move(OutOfSight, y);
            continue;
        }
        pLabel->move(x, y);
        x += pLabel->width() + (pLabel == m_pSignal ? PictureGap : 0);
    }
}

} // namespace WindowModule
