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

#include <algorithm>

namespace Corvane {

using namespace FormParts;
using namespace std::chrono_literals;

namespace {

constexpr auto FrameInterval = 40ms;
constexpr int SlideMs = 300;
constexpr int ThreeLineCardHeight = 310;
constexpr int TextMargin = 16;
constexpr int TitleHeight = 24;
constexpr int TitleGap = 8;

/// "x.png" has its still picture in "x_Normal.png".
QString StillPicturePath(QString strPath)
{
    const int iDot = strPath.lastIndexOf('.');
    return iDot > 0 ? strPath.insert(iDot, "_Normal") : QString();
}

void Slide(QWidget* pWidget, int iY)
{
    auto* pAnimation = new QPropertyAnimation(pWidget, "pos", pWidget);
    pAnimation->setDuration(SlideMs);
    pAnimation->setEasingCurve(QEasingCurve::OutCubic);
    pAnimation->setEndValue(QPoint(0, iY));
    pAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

CCenterCard::CCenterCard(QWidget* parent)
    : QWidget(parent),
      m_pBody(Create(this, "wgtCard")),
      m_pPicture(Create<QLabel>(m_pBody, "lbPicture")),
      m_pTexts(Create(m_pBody, "wgtMovice")),
      m_pDetail(CreateText(m_pTexts, "lbDetail", "caption")),
      m_pTitle(Create<QLabel>(m_pTexts, "lbTitle"))
{
    Column(this, 0, {m_pBody});
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pDetail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTitle->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_StyledBackground);

    m_frameTimer.setInterval(FrameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, &CCenterCard::OnTimeout);
    connect(this, &CCenterCard::SignalCardClicked, this, &CCenterCard::OnBtnCardClicked);
    setObjectName("CCenterCard");
    RMX::ApplyStyleSheet(this, "Corvane");
}

CCenterCard::~CCenterCard() = default;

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
    const std::string strStem = m_info.strWidgetId.substr(0, m_info.strWidgetId.size() - 1);
    for (int i = 1; m_info.iInstanceCount > 1 && i <= m_info.iInstanceCount; ++i)
        ids.push_back(strStem + std::to_string(i));
    return ids;
}

void CCenterCard::SetSubPageRights(const std::string& strPageId, const std::vector<std::string>& vecRights)
{
    m_subPages[strPageId] = {vecRights, true};
}

void CCenterCard::UpdateSubPageRights(const std::vector<std::string>& vecRights)
{
    for (auto& [strId, page] : m_subPages)
        page.bGranted =
            std::find_first_of(vecRights.begin(), vecRights.end(), page.vecRights.begin(), page.vecRights.end())
            != vecRights.end();
}

QVector<std::string> CCenterCard::GetForbiddenPages(bool bOnlyForbidden) const
{
    QVector<std::string> ids;
    for (const auto& [strId, page] : m_subPages) {
        if (!bOnlyForbidden || !page.bGranted)
            ids << strId;
    }
    return ids;
}

std::string CCenterCard::ChoosePage() const
{
    if (m_info.iInstanceCount < 2 || m_subPages.empty())
        return m_info.strWidgetId;

    std::string strFirstGranted;
    for (const std::string& strId : GetSubPageIds()) {
        const auto page = m_subPages.find(strId);
        if (page == m_subPages.end() || !page->second.bGranted)
            continue;
        if (!Vicore::CGlobalInfo::Instance().IsPluginOpen(QString::fromStdString(strId)))
            return strId;
        if (strFirstGranted.empty())
            strFirstGranted = strId;
    }
    return strFirstGranted;
}

void CCenterCard::OnBtnCardClicked()
{
    const std::string strPageId = ChoosePage();
    if (!strPageId.empty())
        Vicore::CUIPluginMessage::Instance().SendEvent({Vicore::PluginEvent::JumpByMenuCode,
                                                        QString::fromStdString(strPageId),
                                                        QString::fromStdString(m_info.strRightCode)});
}

// Look

int CCenterCard::DetailLineCount() const
{
    return height() < ThreeLineCardHeight ? 2 : 3;
}

void CCenterCard::LayOut()
{
    const int iPictureWidth = width() * 95 / 100;
    m_pPicture->setGeometry(width() * 25 / 1000, width() * 825 / 10000, iPictureWidth, iPictureWidth * 89 / 100);

    // The title stands at the foot of a pane, and the description waits just below it, out of sight.
    m_pDetail->ensurePolished();
    const int iDetailHeight = m_pDetail->fontMetrics().height() * DetailLineCount();
    const QSize pane(width() - 2 * TextMargin, iDetailHeight + TitleGap + TitleHeight + TextMargin);
    m_pTexts->setGeometry({QPoint(TextMargin, height() - pane.height()), pane});
    m_pTitle->setGeometry(0, iDetailHeight + TitleGap, pane.width(), TitleHeight);
    m_pDetail->setGeometry(0, pane.height(), pane.width(), iDetailHeight + 4);
    FitDetailText();
    OnTimeout();
}

void CCenterCard::FitDetailText()
{
    const QFontMetrics metrics = m_pDetail->fontMetrics();
    QStringList lines = WYGUI::ConvertWarpText(metrics, m_info.strDetail, m_pDetail->width()).split('\n');
    const int iLast = DetailLineCount() - 1;
    if (lines.size() > iLast + 1)
        lines =
            lines.mid(0, iLast) << metrics.elidedText(lines.mid(iLast).join(' '), Qt::ElideRight, m_pDetail->width());
    m_pDetail->setText(lines.join('\n'));
}

void CCenterCard::SlideTexts(bool bShowDetail)
{
    Slide(m_pDetail, bShowDetail ? TitleHeight + TitleGap : m_pTexts->height());
    Slide(m_pTitle, bShowDetail ? 0 : m_pTexts->height() - TextMargin - TitleHeight);
}

void CCenterCard::OnTimeout()
{
    QPixmap picture;
    if (m_pMovie && m_pMovie->frameCount() > 0) {
        m_iFrame %= m_pMovie->frameCount();
        if (m_pMovie->jumpToFrame(m_iFrame++))
            picture = m_pMovie->currentPixmap();
    } else {
        picture.load(StillPicturePath(m_info.strPicture));
    }
    if (!picture.isNull())
        m_pPicture->setPixmap(picture.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Events

void CCenterCard::enterEvent(QEvent*)
{
    SlideTexts(true);
    m_pMovie = std::make_unique<QMovie>(m_info.strPicture, "apng");
    m_iFrame = 0;
    m_frameTimer.start();
}

void CCenterCard::leaveEvent(QEvent*)
{
    SlideTexts(false);
    m_frameTimer.stop();
    m_pMovie.reset();
    OnTimeout();
}

void CCenterCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit SignalCardClicked();
    QWidget::mouseReleaseEvent(event);
}

void CCenterCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)
        emit SignalCardClicked();
    else
        QWidget::keyPressEvent(event);
}

void CCenterCard::resizeEvent(QResizeEvent*)
{
    LayOut();
}

} // namespace Corvane
