/*
 * Shows one module as a card: a picture, a title and a description that stays out of sight until
 * the mouse enters. SetCardInfo() stores the data that everything else reads, then colours the
 * card and lays it out; a resize lays it out again. Entering slides the texts and starts a timer
 * that steps through the animated picture, and leaving undoes both. A click is turned into a jump
 * event for the page that ChoosePage() picks from the numbered sub-pages, so their rights have to
 * be set and updated beforehand for a sub-page to be picked.
 */
#include "Corvane/MainWindow/Home/CenterCard.h"

#include "Corvane/Login/Widgets/FormParts.h"
#include "facade/GlobalInfo.h"
#include "facade/UIPluginMessage.h"
#include "widgets/Skin.h"
#include "widgets/WyGlobal.h"

#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPropertyAnimation>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

namespace {

// 40 ms a frame makes 25 frames a second, whatever timing the picture file itself asks for.
constexpr auto FrameInterval = 40ms;
constexpr int SlideMs = 300;
constexpr int ThreeLineCardHeight = 310;
constexpr int TextMargin = 16;
constexpr int TitleHeight = 24;
constexpr int TitleGap = 8;
/// How far the description rises: to just below the title.
constexpr int DetailShownY = 32;
constexpr QSize InitialSize(214, 380);
constexpr QSize SpacerSize(40, 20);
constexpr int DetailStretch = 8;
/// Word wrap anywhere, top and right: the flags of the elided description.
constexpr int DetailElideFlags = 0x3222;

/// "x.png" has its still picture in "x_Normal.png".
QString StillPicturePath(QString strPath)
{
    // A path without a dot gives an empty result, which later fails to load and leaves the label's
    // picture alone.
    const int iDot = strPath.lastIndexOf('.');
    return iDot > 0 ? strPath.insert(iDot, "_Normal") : QString();
}

/// A slide that still runs is left to end by itself; the new one starts where its pane belongs.
void Slide(QWidget* pWidget, int iFromY, int iToY)
{
    // Both ends use the size the widget has now, so only the vertical position changes. The
    // animation deletes itself when it stops, so nobody needs to keep the pointer.
    auto* pAnimation = new QPropertyAnimation(pWidget, "geometry");
    pAnimation->setDuration(SlideMs);
    pAnimation->setStartValue(QRect(QPoint(0, iFromY), pWidget->size()));
    pAnimation->setEndValue(QRect(QPoint(0, iToY), pWidget->size()));
    pAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

QSpacerItem* Spacer()
{
    return new QSpacerItem(SpacerSize.width(), SpacerSize.height(), QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// The members are initialised in the order the class declares them, and each widget needs its
// parent to exist already. The detail pane comes before the title pane, which therefore lies on
// top of it.
CCenterCard::CCenterCard(QWidget* parent)
    : QWidget(parent),
      m_pBody(Create(this, "wgtCard")),
      m_pPictureBox(Create(m_pBody, "wgtPicture")),
      m_pPicture(Create<QLabel>(m_pPictureBox, "lbPicture")),
      m_pTexts(Create(m_pBody, "wgtMovice")),
      m_pDetailPane(Create(m_pTexts, "wgtDetail")),
      m_pTitlePane(Create(m_pTexts, "wgtTitle")),
      m_pDetail(CreateText(m_pDetailPane, "lbDetail", "caption")),
      m_pTitle(Create<QLabel>(m_pTitlePane, "lbTitle"))
{
    resize(InitialSize);
    setWindowTitle("CCenterCard");
    Column(this, 0, {m_pBody})->layout()->setObjectName("verticalLayout_2");

    auto* pPictureRow = new QHBoxLayout(m_pPictureBox);
    pPictureRow->setObjectName("horizontalLayout");
    pPictureRow->setSpacing(0);
    pPictureRow->addItem(Spacer());
    pPictureRow->addWidget(m_pPicture);
    pPictureRow->addItem(Spacer());
    m_pPictureBox->setGeometry(0, 0, 86, 20);

    auto* pDetailRow = new QHBoxLayout(m_pDetailPane);
    pDetailRow->setObjectName("horizontalLayout_2");
    pDetailRow->setSpacing(0);
    pDetailRow->setContentsMargins({});
    pDetailRow->addWidget(m_pDetail, DetailStretch);
    auto* pTitleColumn = new QVBoxLayout(m_pTitlePane);
    pTitleColumn->setObjectName("verticalLayout_4");
    pTitleColumn->setSpacing(0);
    pTitleColumn->setContentsMargins({});
    pTitleColumn->addWidget(m_pTitle);
    // These positions hold only until LayOut() computes them from the card's real size.
    m_pTexts->setGeometry(0, 190, 214, 190);
    m_pDetailPane->setGeometry(0, 100, 211, 81);
    m_pTitlePane->setGeometry(0, 3, 211, 91);

    m_pDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTitle->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setCursor(Qt::PointingHandCursor);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);

    m_frameTimer.setInterval(FrameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, &CCenterCard::OnTimeout);
    connect(this, &CCenterCard::SignalCardClicked, this, &CCenterCard::OnBtnCardClicked);
    setObjectName("CCenterCard");
    RMX::ApplyStyleSheet(this, "Corvane");
}

// Defined here because the header only forward-declares QMovie, and the unique_ptr needs the
// complete type to delete it.
CCenterCard::~CCenterCard() = default;

// The data must be stored first, because SetBackground() and LayOut() read it from m_info.
// LayOut() also fits the description and loads the still picture.
void CCenterCard::SetCardInfo(const CenterCardInfo_t& info)
{
    m_info = info;
    m_pTitle->setText(info.strTitle);
    m_pDetail->setToolTip(info.strDetail);
    setAccessibleName(info.strTitle);
    SetBackground();
    LayOut();
}

void CCenterCard::SetBackground()
{
    // Without a valid bottom colour the ground is flat: #1a2b3c alone becomes
    // "background-color:#1A2B3C". With one, the two colours form a gradient from top to bottom.
    QString strGround = m_info.topColor.name().toUpper();
    if (m_info.bottomColor.isValid())
        strGround = QString("qlineargradient(x1:0, y1 : 0, x2 : 0, y2 : 1, stop : 0 %1, stop:1 %2)")
                        .arg(strGround, m_info.bottomColor.name().toUpper());
    m_pBody->setStyleSheet(QString("QWidget#wgtCard{background-color:%1}").arg(strGround));
}

// Sub-pages

std::vector<std::string> CCenterCard::GetSubPageIds() const
{
    std::vector<std::string> ids;
    // The last character is replaced by the instance number, so the widget id has to end in a
    // single digit. "Page1" with three instances gives "Page1", "Page2" and "Page3"; with a single
    // instance the list stays empty.
    const std::string strStem = m_info.strWidgetId.substr(0, m_info.strWidgetId.size() - 1);
    for (int i = 1; m_info.iInstanceCount > 1 && i <= m_info.iInstanceCount; ++i)
        ids.push_back(strStem + std::to_string(i));
    return ids;
}

// The sub-page counts as granted until the next UpdateSubPageRights(), even if it had been refused
// before.
void CCenterCard::SetSubPageRights(const std::string& strPageId, const std::vector<std::string>& vecRights)
{
    m_subPages[strPageId] = {vecRights, true};
}

// One right in common is enough. A sub-page whose own list is empty is refused, and so is every
// sub-page when the user has no rights at all.
void CCenterCard::UpdateSubPageRights(const std::vector<std::string>& vecRights)
{
    for (auto& [strId, page] : m_subPages)
        page.bGranted =
            std::find_first_of(vecRights.begin(), vecRights.end(), page.vecRights.begin(), page.vecRights.end())
            != vecRights.end();
}

// With false the result holds all known sub-pages, granted or not, which suits a card that is
// itself forbidden.
QVector<std::string> CCenterCard::GetForbiddenPages(bool bOnlyForbidden) const
{
    QVector<std::string> ids;
    for (const auto& [strId, page] : m_subPages) {
        if (!bOnlyForbidden || !page.bGranted)
            ids << strId;
    }
    return ids;
}

// If "Page1" is open, "Page2" is not granted and "Page3" is free, the choice is "Page3". Sub-pages
// whose rights were never set are skipped, and when none is left the card's own id is returned
// even if that page is open.
std::string CCenterCard::ChoosePage() const
{
    if (m_info.iInstanceCount < 2)
        return m_info.strWidgetId;

    for (const std::string& strId : GetSubPageIds()) {
        const auto page = m_subPages.find(strId);
        if (page != m_subPages.end() && page->second.bGranted
            && !Vicore::CGlobalInfo::Instance().IsPluginOpen(QString::fromStdString(strId)))
            return strId;
    }
    return m_info.strWidgetId;
}

void CCenterCard::OnBtnCardClicked()
{
    Vicore::CUIPluginMessage::Instance().SendEvent({Vicore::PluginEvent::JumpByMenuCode,
                                                    QString::fromStdString(ChoosePage()),
                                                    QString::fromStdString(m_info.strRightCode)});
}

// Look

int CCenterCard::DetailLineCount() const
{
    // Of the home page's card heights, 250 and 285 get two lines, 335 and 385 get three.
    return height() < ThreeLineCardHeight ? 2 : 3;
}

int CCenterCard::DetailHeight() const
{
    // The style sheet may change the font, and before polishing the metrics would still describe
    // the old one.
    m_pDetail->ensurePolished();
    return m_pDetail->fontMetrics().height() * DetailLineCount();
}

/// Fractions of a pixel are cut off.
void CCenterCard::LayOut()
{
    // A card 200 wide gets a picture of 190 by 169, a top margin of 16 and side margins of 5, so
    // that 5 + 190 + 5 fills the width.
    const int iWidth = width();
    const int iPictureWidth = iWidth * 95 / 100;
    const int iPictureHeight = iPictureWidth * 89 / 100;
    const int iTop = iWidth * 825 / 10000;
    const int iSide = iWidth * 25 / 1000;
    m_pPicture->setFixedSize(iPictureWidth, iPictureHeight);
    m_pPictureBox->setGeometry(0, 0, iWidth, iPictureHeight + iTop);
    m_pPictureBox->layout()->setContentsMargins(iSide, iTop, iSide, 0);

    // The title stands at the foot of the pane, and the description waits just below it, out of sight.
    const int iLines = DetailHeight();
    const int iPaneWidth = iWidth - 2 * TextMargin;
    m_pTitlePane->setGeometry(0, iLines + TitleGap, iPaneWidth, TitleHeight);
    m_pDetailPane->setGeometry(0, iLines + TitleGap + TitleHeight + TextMargin, iPaneWidth, iLines + 4);
    m_pTexts->setGeometry(TextMargin, height() - iLines - TitleGap - TitleHeight - TextMargin, iPaneWidth,
                          iLines + TitleGap + TitleHeight + TextMargin);
    // Both calls depend on the sizes set above: the text is fitted to the pane's width and the
    // picture is scaled to the label.
    FitDetailText();
    OnTimeout();
}

/// The description fills its lines and ends with an ellipsis where it needs more.
void CCenterCard::FitDetailText()
{
    const QFont font = m_pDetail->font();
    const int iLineWidth = m_pDetailPane->width();
    const int iLines = DetailLineCount();

    QTextLayout layout(m_info.strDetail, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<qreal> widths;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(iLineWidth);
        widths.push_back(line.naturalTextWidth());
    }
    layout.endLayout();

    // Word wrap leaves unused space at line ends, which the elision must not count as room. For
    // two lines of 168 where the first takes 150, the room is 150 + 168 = 318, not 336.
    int iAvailable = iLines * iLineWidth;
    if (static_cast<int>(widths.size()) >= iLines)
        iAvailable = static_cast<int>(std::accumulate(widths.begin(), widths.begin() + iLines - 1, 0.0)) + iLineWidth;
    m_pDetail->setText(QFontMetrics(font).elidedText(m_info.strDetail, Qt::ElideRight, iAvailable, DetailElideFlags));
}

void CCenterCard::SlideTexts(bool bShowDetail)
{
    // These resting places must equal the ones LayOut() assigns, or the panes would jump when a
    // slide begins or ends.
    const int iTitleDown = DetailHeight() + TitleGap;
    const int iDetailDown = m_pTexts->height();
    if (bShowDetail) {
        Slide(m_pDetailPane, iDetailDown, DetailShownY);
        Slide(m_pTitlePane, iTitleDown, 0);
    } else {
        Slide(m_pDetailPane, DetailShownY, iDetailDown);
        Slide(m_pTitlePane, 0, iTitleDown);
    }
}

void CCenterCard::OnTimeout()
{
    QPixmap picture;
    if (m_pMovie && m_pMovie->frameCount() > 0) {
        // Wrapping happens before use, so after frame 11 of 12 the index 12 becomes 0 again.
        m_iFrame %= m_pMovie->frameCount();
        if (m_pMovie->jumpToFrame(m_iFrame++))
            picture = m_pMovie->currentPixmap();
    } else {
        picture.load(StillPicturePath(m_info.strPicture));
    }
    // If a frame or file cannot be read, the label keeps the picture it had.
    if (!picture.isNull())
        m_pPicture->setPixmap(picture.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Events

void CCenterCard::enterEvent(QEvent*)
{
    SlideTexts(true);
    // The movie is never started; the frame timer asks for each picture through OnTimeout().
    if (!m_pMovie) {
        m_iFrame = 0;
        m_pMovie = std::make_unique<QMovie>(m_info.strPicture, "apng");
    }
    if (!m_frameTimer.isActive())
        m_frameTimer.start();
}

void CCenterCard::leaveEvent(QEvent*)
{
    SlideTexts(false);
    m_frameTimer.stop();
    // The movie has to go before OnTimeout(), which would otherwise show another frame instead of
    // the still picture.
    m_pMovie.reset();
    OnTimeout();
}

void CCenterCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button outside the card cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit SignalCardClicked();
    QWidget::mouseReleaseEvent(event);
}

void CCenterCard::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void CCenterCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitDetailText();
    OnTimeout();
}

} // namespace Corvane
