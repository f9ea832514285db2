/*
 * Takes notices from the whole client and shows them as floating cards, and on request also files
 * them in the notification centre. Add is the common entry: it moves to the GUI thread, stamps the
 * time and queues the notice in m_waiting, from where ShowWaitingNotices turns it into a card.
 * Nothing leaves that queue before StartMessageProcess or while the window is minimised. m_center
 * is a separate list, newest first, and a change to it emits SgnCenterChanged, which refills open
 * centre views. The window set by SetParent is watched so that the cards follow it.
 */
#include "widgets/WyMessageNotify.h"

#include "widgets/Notices/WyNoticeCard.h"
#include "widgets/Notices/WyNotifyCenter.h"
#include "widgets/WyCustomDialog.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyWaitDialog.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QThread>
#include <QTranslator>
#include <QVBoxLayout>

namespace WYGUI {
namespace {

constexpr int MaxCards = 4;
constexpr int MaxWaiting = 20;
constexpr int MaxCenterNotices = 100;
/// Keeps the cards clear of the window's title bar.
/// Clear of the buttons that pages keep at their foot.
constexpr int CardsBottomMargin = 72;
constexpr int CardsSideMargin = 16;
constexpr int CardGap = 8;
constexpr QSize DetailDialogSize(520, 360);

Notice_t MakeNotice(NoticeKind_e kind, const QString& text, const QString& title = {})
{
    Notice_t notice;
    notice.eKind = kind;
    notice.strText = text;
    notice.strTitle = title;
    return notice;
}

Notice_t MakeFileNotice(NoticeKind_e kind, const QString& text, const QString& path)
{
    Notice_t notice = MakeNotice(kind, text);
    notice.strPath = path;
    return notice;
}

// A notice with a key replaces an older one with the same key, whatever its content: "copied 10%"
// gives way to "copied 20%" if both share a key. Without a key, the listed content has to match.
// The time is not compared, as it would make repeated notices differ.
bool Supersedes(const Notice_t& newer, const Notice_t& older)
{
    const auto content = [](const Notice_t& notice) {
        return std::tie(notice.eKind, notice.strText, notice.strDetail, notice.strPath, notice.strExtData);
    };
    return newer.strKey.isEmpty() ? content(newer) == content(older) : newer.strKey == older.strKey;
}

void RemoveSuperseded(QList<Notice_t>& notices, const Notice_t& newer)
{
    const auto superseded = [&](const Notice_t& older) { return Supersedes(newer, older); };
    notices.erase(std::remove_if(notices.begin(), notices.end(), superseded), notices.end());
}

} // namespace

WyMessageNotify::WyMessageNotify()
{
    qRegisterMetaType<Notice_t>();
    // The first call to Instance() may come from a worker thread. Queued calls and events for this
    // object must still run on the GUI thread, since they create widgets.
    moveToThread(qApp->thread());
    // A window manager may stack a window that was just activated, such as a cover, above the cards shown with it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WyMessageNotify::RaiseCards, Qt::QueuedConnection);
    // This object outlives the application, which its windows must not.
    qAddPostRoutine([] { Instance().Shutdown(); });
}

void WyMessageNotify::Shutdown()
{
    // The list is emptied before the cards are deleted, so code that runs during the deletion
    // finds no half-deleted cards in it.
    for (const QPointer<WyNoticeCard>& card : std::exchange(m_cards, {}))
        delete card;
    delete m_pLoadingCover;
    qDeleteAll(std::exchange(m_translators, {}));
}

void WyMessageNotify::SetParam(const QStringList& translations, const QStringList& skins, const QString& language)
{
    // Deleting a QTranslator also removes it from the application, so a second call replaces the
    // earlier translations instead of adding to them.
    qDeleteAll(std::exchange(m_translators, {}));
    // An entry may itself hold several paths parted by "*+*". Joining and splitting flattens them:
    // {"a*+*b", "c"} becomes a, b, c, and empty parts are dropped. Qt searches the translator
    // installed last first, so c wins over a.
    for (const QString& path : translations.join("*+*").split("*+*", Qt::SkipEmptyParts)) {
        m_translators.append(new QTranslator(this));
        if (m_translators.last()->load(path))
            QCoreApplication::installTranslator(m_translators.last());
    }
    if (!skins.isEmpty())
        SetSkinVersion(skins.first());
    SetLanguage(language);
}

// Notices added before this call have been waiting and appear now, up to the limits of the queue
// and the cards.
void WyMessageNotify::StartMessageProcess()
{
    m_bStarted = true;
    ShowWaitingNotices();
}

void WyMessageNotify::ReStartMessageProcess()
{
    RemoveAllCards();
    StartMessageProcess();
}

void WyMessageNotify::SetParent(QWidget* window)
{
    // The filter has to come off the old window first, or its moves and minimising would go on
    // steering the cards.
    if (m_pWindow)
        m_pWindow->removeEventFilter(this);
    m_pWindow = window;
    if (window)
        window->installEventFilter(this);
    SetMinimise(false);
}

void WyMessageNotify::SetParentDelete(bool deleted)
{
    if (!deleted)
        return;
    // The queue is cleared first because SetParent(nullptr) below ends in ShowWaitingNotices,
    // which would otherwise show the leftovers of the closed window.
    m_waiting.clear();
    RemoveAllCards();
    ClearNotificationCenter();
    ShowLoadingWaitUI(false);
    SetParent(nullptr);
}

// Cards on show are dropped when the window is minimised, not put back in the queue. Notices that
// arrive in the meantime wait and appear on restore.
void WyMessageNotify::SetMinimise(bool minimised)
{
    m_bMinimised = minimised;
    if (minimised)
        RemoveAllCards();
    ShowWaitingNotices();
}

bool WyMessageNotify::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && m_pWindow)
        SetMinimise(m_pWindow->isMinimized());
    else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        PlaceCards();
    // The filter just observes, so the window still gets its events.
    return false;
}

void WyMessageNotify::AddTextNotification(const QString& text, bool enterCenter, const QString& key)
{
    Notice_t notice = MakeNotice(NoticeKind_e::Text, text);
    notice.strKey = key;
    Add(notice, enterCenter);
}

void WyMessageNotify::AddSuccessNotification(const QString& text, const QString& title, bool enterCenter)
{
    Add(MakeNotice(NoticeKind_e::Success, text, title), enterCenter);
}

void WyMessageNotify::AddErrorNotification(const QString& text, const QString& title, bool enterCenter)
{
    Add(MakeNotice(NoticeKind_e::Error, text, title), enterCenter);
}

void WyMessageNotify::AddGetHotSpareWarningNotification(const QString& text, bool enterCenter)
{
    Notice_t notice = MakeNotice(NoticeKind_e::Warning, text);
    notice.strAction = tr("Confirm");
    Add(notice, enterCenter);
}

void WyMessageNotify::AddDetailNotification(const QString& text, const QString& caption, const QString& detail,
                                            bool enterCenter)
{
    Notice_t notice = MakeNotice(NoticeKind_e::Detail, text, caption);
    notice.strDetail = detail;
    Add(notice, enterCenter);
}

void WyMessageNotify::AddPictureNotification(const QString& text, const QString& path, bool enterCenter)
{
    Add(MakeFileNotice(NoticeKind_e::Picture, text, path), enterCenter);
}

void WyMessageNotify::AddRecordNotification(const QString& text, const QString& path, bool enterCenter)
{
    Add(MakeFileNotice(NoticeKind_e::Record, text, path), enterCenter);
}

void WyMessageNotify::AddTextFileNotification(const QString& text, const QString& path, bool enterCenter)
{
    Add(MakeFileNotice(NoticeKind_e::TextFile, text, path), enterCenter);
}

void WyMessageNotify::AddAlertNotification(const QString& text, const QString& source, const QString& action,
                                           const QString& extData, bool enterCenter)
{
    Notice_t notice = MakeNotice(NoticeKind_e::Alert, text, source);
    notice.strAction = action;
    notice.strExtData = extData;
    Add(notice, enterCenter);
}

void WyMessageNotify::Add(Notice_t notice, bool enterCenter)
{
    // Widgets may be touched on the GUI thread alone. A call from another thread posts a copy of
    // the notice and returns at once, so the card appears some time after the caller has gone on.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, notice, enterCenter] { Add(notice, enterCenter); }, Qt::QueuedConnection);
        return;
    }
    if (notice.strText.isEmpty())
        return;

    notice.time = QDateTime::currentDateTime();
    // A repeated notice moves to the end of the queue with its new time instead of standing there
    // twice. With 20 already waiting, a further one pushes out the oldest.
    RemoveSuperseded(m_waiting, notice);
    m_waiting.append(notice);
    if (m_waiting.size() > MaxWaiting)
        m_waiting.removeFirst();
    ShowWaitingNotices();

    if (enterCenter)
        EnterNotificationCenter(notice);
    // Sent for notices that enter the centre and for those that don't, even while no card can be
    // shown yet.
    emit SgnNoticeAdded(notice);
}

// Drains the queue oldest first. A card that the notice supersedes goes before the limit is
// checked, so a replacement does not cost another card its place. With four cards still up, the
// oldest is removed and the new one makes four again.
void WyMessageNotify::ShowWaitingNotices()
{
    while (m_bStarted && !m_bMinimised && !m_waiting.isEmpty()) {
        const Notice_t notice = m_waiting.takeFirst();
        m_cards.removeAll(nullptr);
        // The loop runs over a copy, because RemoveCard takes entries out of m_cards.
        for (WyNoticeCard* shown : QList(m_cards)) {
            if (Supersedes(notice, shown->GetNotice()))
                RemoveCard(shown);
        }
        // The newest notice answers what the user just did, so it never waits behind older ones.
        if (m_cards.size() >= MaxCards)
            RemoveCard(m_cards.first());

        WyNoticeCard* card = CreateCard(notice, nullptr);
        // Connected here and not in CreateCard, because rows of the notification centre come from
        // CreateCard too and must stay when one of their links is followed.
        connect(card, &WyNoticeCard::SignalDismissed, this, [this, card] { RemoveCard(card); });
        m_cards.append(card);
        PlaceCards();
        card->show();
        RaiseCards();
    }
}

// A null parent gives a floating card, any other a row of the centre. The card's signals are
// passed on through this object, so both kinds act alike. A Warning's action goes to
// SgnConfirmHotSpareWarning, the action of other kinds to SgnDealWithExtData.
WyNoticeCard* WyMessageNotify::CreateCard(const Notice_t& notice, QWidget* parent)
{
    auto* card = new WyNoticeCard(notice, parent);
    connect(card, &WyNoticeCard::SignalPlayRecord, this, &WyMessageNotify::SgnOpenLocalVideo);
    if (notice.eKind == NoticeKind_e::Warning)
        connect(card, &WyNoticeCard::SignalAction, this, &WyMessageNotify::SgnConfirmHotSpareWarning);
    else
        connect(card, &WyNoticeCard::SignalAction, this, &WyMessageNotify::SgnDealWithExtData);
    connect(card, &WyNoticeCard::SignalShowDetail, this, &WyMessageNotify::ShowDetail);
    return card;
}

void WyMessageNotify::RemoveCard(WyNoticeCard* card)
{
    m_cards.removeAll(card);
    card->hide();
    // The request often comes from a click on the card's own button, which is still being handled,
    // so the card may not be deleted on the spot.
    card->deleteLater();
    PlaceCards();
}

void WyMessageNotify::RemoveAllCards()
{
    m_cards.removeAll(nullptr);
    while (!m_cards.isEmpty())
        RemoveCard(m_cards.last());
}

QRect WyMessageNotify::CardArea() const
{
    // Without a visible window of its own, the cards go by the active window, and without that, or
    // in OverScreen mode, by the primary screen less its task bar.
    const QWidget* window = m_pWindow && m_pWindow->isVisible() ? m_pWindow.data() : QApplication::activeWindow();
    if (!window || m_eType == MsgDlgType_e::OverScreen)
        return QGuiApplication::primaryScreen()->availableGeometry();
    return window->window()->geometry();
}

/// Above the windows of the client, but below a pop-up that the user has open: a menu or list that opens over a
/// notice, or a notice that comes while it is open, must not hide a row of it.
void WyMessageNotify::RaiseCards()
{
    m_cards.removeAll(nullptr);
    for (WyNoticeCard* card : std::as_const(m_cards))
        card->raise();
    // Raised last, so that it ends up above the cards.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->raise();
}

/// The cards stand in the lower right corner, the newest lowest: at the top they would cover the tools of the page
/// below the title bar and the bars of its upper cells.
void WyMessageNotify::PlaceCards()
{
    m_cards.removeAll(nullptr);
    const QRect area = CardArea();
    // With an area of 1920 x 1080 at the origin, bottom starts at 1079 - 72 = 1007. A newest card
    // of 420 x 90 gets the corner (1483, 917), and the next older one must end at 917 - 8 = 909.
    int bottom = area.bottom() - CardsBottomMargin;
    for (auto card = m_cards.crbegin(); card != m_cards.crend(); ++card) {
        const QSize size = (*card)->size();
        const QPoint corner(area.right() - CardsSideMargin - size.width(), bottom - size.height());
        (*card)->move(WyPoint::FitOnScreen({corner, size}));
        bottom = corner.y() - CardGap;
    }
}

void WyMessageNotify::ShowDetail(const Notice_t& notice)
{
    // The dialog is shown without waiting for it, so it has to delete itself on closing. The text
    // is handed over here, because the card that asked may be gone by then.
    auto* dialog = new WyCustomDialog(WyCustomDialog::Ok, m_pWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetTitle(notice.strTitle.isEmpty() ? m_strTitle : notice.strTitle);
    dialog->resize(DetailDialogSize);
    connect(dialog, &WyCustomDialog::SignalOkButtonClicked, dialog, &QDialog::accept);

    auto* text = new QPlainTextEdit(notice.strDetail);
    text->setReadOnly(true);
    auto* layout = new QVBoxLayout(dialog->GetCentralWidget());
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(text);
    dialog->show();
}

void WyMessageNotify::EnterNotificationCenter(Notice_t notice)
{
    // Notices from Add already carry their time; this covers those filed directly.
    if (!notice.time.isValid())
        notice.time = QDateTime::currentDateTime();
    // Notices without a key are kept even when they repeat, so the centre remains a record of what
    // happened. A keyed one replaces its earlier state. Beyond 100 the oldest falls off the end.
    if (!notice.strKey.isEmpty())
        RemoveSuperseded(m_center, notice);
    m_center.prepend(notice);
    if (m_center.size() > MaxCenterNotices)
        m_center.removeLast();
    emit SgnEnterNotificationCenter(notice);
    emit SgnCenterChanged();
}

void WyMessageNotify::ClearNotificationCenter()
{
    m_center.clear();
    emit SgnCenterChanged();
}

QWidget* WyMessageNotify::CreateNotificationCenter(QWidget* parent)
{
    auto* center = new WyNotifyCenter(parent);
    // Builds the rows anew from m_center. Passing the centre as parent is what makes the cards
    // rows instead of floating windows.
    const auto fill = [this, center] {
        QList<WyNoticeCard*> cards;
        for (const Notice_t& notice : std::as_const(m_center))
            cards.append(CreateCard(notice, center));
        center->SetCards(cards);
    };
    fill();
    // The centre is the context of the connection, so the lambda is no longer called once the
    // centre is destroyed.
    connect(this, &WyMessageNotify::SgnCenterChanged, center, fill);
    connect(center, &WyNotifyCenter::SignalClear, this, &WyMessageNotify::ClearNotificationCenter);
    return center;
}

void WyMessageNotify::ShowLoadingWaitUI(bool show, const QRect& area)
{
    // An earlier cover goes first, so a second call to show moves or replaces it and never leaves
    // two.
    delete m_pLoadingCover;
    if (!show)
        return;

    // A small opaque plate: a translucent sheet over the whole area would be black without a compositor.
    m_pLoadingCover = new WyWaitDialog(nullptr, tr("Loading..."));
    m_pLoadingCover->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    m_pLoadingCover->adjustSize();
    // An empty area means the whole screen. The size must be fixed before centring: a plate of 200
    // x 60 over 800 x 600 at the origin goes to (399 - 99, 299 - 29) = (300, 270).
    const QRect over = area.isEmpty() ? QGuiApplication::primaryScreen()->availableGeometry() : area;
    m_pLoadingCover->move(over.center() - m_pLoadingCover->rect().center());
    m_pLoadingCover->show();
}

} // namespace WYGUI
