/*
 * Draws one notice as a picture beside a column of title, text, file name and links, leaving out
 * the parts the notice has no data for. The constructor builds the same content for both uses and
 * calls Float last when there is no parent. The card acts on file links itself, but reports
 * playing, details and other actions by signal. It never removes itself: it emits SignalDismissed
 * and leaves the rest to whoever listens.
 */
#include "widgets/Notices/WyNoticeCard.h"

#include "widgets/Skin.h"
#include "widgets/WyButtons.h"
#include "widgets/WyDesktop.h"
#include "widgets/WyLabels.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>
#include <QUrl>

namespace WYGUI {
namespace {

using namespace std::chrono_literals;

constexpr int FloatingWidth = 420;
constexpr QSize ThumbnailSize(96, 54);
constexpr QSize IconSize(20, 20);
constexpr auto BaseShowTime = 3s;
constexpr auto ShowTimePerCharacter = 40ms;
constexpr auto LinkShowTime = 3s;

// The default covers the success notice and the kinds that report a saved file.
Severity_e SeverityOf(NoticeKind_e kind)
{
    switch (kind) {
    case NoticeKind_e::Text:
        return Severity_e::Info;
    case NoticeKind_e::Error:
        return Severity_e::Error;
    case NoticeKind_e::Warning:
    case NoticeKind_e::Detail:
    case NoticeKind_e::Alert:
        return Severity_e::Warning;
    default:
        return Severity_e::Success;
    }
}

QPixmap PictureOf(const Notice_t& notice)
{
    if (notice.eKind == NoticeKind_e::Picture) {
        QImageReader reader(notice.strPath);
        // The reader is asked for the small size before it loads: 1920 x 1080 becomes 96 x 54, and
        // 640 x 480 becomes 72 x 54. If the file is missing or unreadable, the image is null and
        // the severity icon stands in.
        reader.setScaledSize(reader.size().scaled(ThumbnailSize, Qt::KeepAspectRatio));
        if (const QImage thumbnail = reader.read(); !thumbnail.isNull())
            return QPixmap::fromImage(thumbnail);
    }
    return SkinPixmap(SeverityIconPath(SeverityOf(notice.eKind)), IconSize);
}

void AddLine(QBoxLayout* column, QLabel* label, const QString& name, const QString& text)
{
    label->setObjectName(name);
    // Notice texts may contain characters such as "<", which must appear as they are and not be
    // read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    column->addWidget(label);
}

void OpenOnDesktop(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

WyNoticeCard::WyNoticeCard(const Notice_t& notice, QWidget* parent) : QFrame(parent), m_notice(notice)
{
    auto* picture = new QLabel;
    picture->setPixmap(PictureOf(notice));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 10, 12);
    row->setSpacing(10);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(CreateTextColumn(), 1);
    if (!parent)
        Float(row);
}

QBoxLayout* WyNoticeCard::CreateTextColumn()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    // A Detail notice keeps its title off the card; it serves as the title of the dialog that
    // shows the details.
    if (!m_notice.strTitle.isEmpty() && m_notice.eKind != NoticeKind_e::Detail)
        AddLine(column, new WyElidedLabel, "noticeTitle", m_notice.strTitle);

    auto* text = new QLabel;
    text->setWordWrap(true);
    AddLine(column, text, "noticeText", m_notice.strText);
    if (!m_notice.strPath.isEmpty())
        AddLine(column, new WyElidedLabel, "noticePath", QFileInfo(m_notice.strPath).fileName());

    QBoxLayout* links = CreateLinks();
    links->addStretch();
    if (parentWidget())
        AddLine(links, new QLabel, "noticeTime",
                m_notice.time.toString(WyStyleConfigMgr::Instance().GetDateTimeFormat()));
    // The stretch always counts as one item, so a count of 1 means there is neither link nor time,
    // and the row would add just empty spacing.
    if (links->count() > 1)
        column->addLayout(links);
    else
        delete links;
    return column;
}

QBoxLayout* WyNoticeCard::CreateLinks()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    if (m_notice.eKind == NoticeKind_e::Picture)
        AddLink(row, tr("Open"), [this] { OpenOnDesktop(m_notice.strPath); });
    if (m_notice.eKind == NoticeKind_e::Record)
        AddLink(row, tr("Play"), [this] { emit SignalPlayRecord(m_notice.strPath); });
    if (!m_notice.strPath.isEmpty())
        AddLink(row, tr("Open Folder"), [this] { WyDesktop::ShowFolder(QFileInfo(m_notice.strPath).absolutePath()); });
    if (!m_notice.strDetail.isEmpty())
        AddLink(row, tr("Details"), [this] { emit SignalShowDetail(m_notice); });
    if (!m_notice.strAction.isEmpty())
        AddLink(row, m_notice.strAction, [this] { emit SignalAction(m_notice.strExtData); });
    return row;
}

// The order of the two connections matters, as Qt calls them in that order: the link's own action
// runs first, and the card is dismissed after it.
void WyNoticeCard::AddLink(QBoxLayout* row, const QString& text, const std::function<void()>& follow)
{
    auto* link = new WyTextPushButton(text, this);
    row->addWidget(link);
    connect(link, &QPushButton::clicked, this, follow);
    connect(link, &QPushButton::clicked, this, &WyNoticeCard::SignalDismissed);
}

void WyNoticeCard::Float(QBoxLayout* row)
{
    // A tool-tip window lies above modal dialogs and never takes the keyboard from the user.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Set before ensurePolished(), so that style rules that depend on it already count when the
    // height is measured.
    setProperty("floating", true);

    auto* close = new WyGhostButton(this);
    close->setFixedSize(IconSize);
    close->setToolTip(tr("Close"));
    close->SetSubStyle();
    close->SetBackgroundImage(RMX::IconPath("16_input_cross.svg"));
    row->addWidget(close, 0, Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, &WyNoticeCard::SignalDismissed);

    ensurePolished();
    // Needs the complete row, including the close button, which narrows the text and can add a
    // line.
    setFixedSize(FloatingWidth, heightForWidth(FloatingWidth));

    // The timer repeats. If the pointer is over the card when it fires, the card stays for another
    // full period instead of vanishing under the user's hand.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        if (!underMouse())
            emit SignalDismissed();
    });
    const bool hasLinks = findChild<WyTextPushButton*>();
    // Longer texts stay longer: 50 characters give 3 s + 50 * 40 ms = 5 s, and a card with links
    // gets 3 s more, so 8 s.
    timer->start(BaseShowTime + ShowTimePerCharacter * m_notice.strText.size() + (hasLinks ? LinkShowTime : 0s));
}

} // namespace WYGUI
