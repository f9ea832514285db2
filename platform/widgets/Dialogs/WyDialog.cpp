/*
 * Gives QDialog a frameless window with its own title bar, a central widget, an optional footer
 * and a watermark layer. Escape, the title's close button and a close from the window system meet
 * in RequestClose, which obeys the CloseButton flag and may fade the window first; close() or
 * done() called from code skips that. exec() lists the dialog while its loop runs so that QuitExec
 * can end it. EdgesAt decides about resizing for both the cursor and the mouse press.
 */
#include "widgets/WyDialog.h"

#include "widgets/Dialogs/WyDialogTitle.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyWaterMarkManager.h"

#include <QHoverEvent>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QWindow>

namespace WYGUI {
namespace {

constexpr int GripWidth = 6;
/// Long enough to be seen, short enough that nobody waits for it.
constexpr int CloseFadeMs = 180;

// Dialogs inside exec(), newest first. The pointers turn null if a dialog is deleted while it
// runs.
QList<QPointer<WyDialog>>& RunningDialogs()
{
    static QList<QPointer<WyDialog>> dialogs;
    return dialogs;
}

} // namespace

WyDialog::WyDialog(QWidget* parent, DialogFlags flags)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_flags(flags),
      m_pLayout(new QVBoxLayout(this)),
      m_pTitle(new WyDialogTitle(this, flags)),
      m_pCentral(new QWidget(this))
{
    // Closing a dialog while the main window is hidden or being rebuilt must not end the client.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTitle);
    m_pLayout->addWidget(m_pCentral, 1);
    WyWaterMarkManager::Instance().CreateWaterMarkWidget(this);
}

WyDialog::WyDialog(const QString& name, const QSize& size, QWidget* parent, DialogFlags flags) : WyDialog(parent, flags)
{
    setObjectName(name);
    resize(size);
}

WyDialog::~WyDialog() = default;

void WyDialog::QuitExec()
{
    // Works on a copy, because slots run by done() may open or end other dialogs and change the
    // list. Each pointer is tested since an earlier done() may have led to its deletion.
    const QList<QPointer<WyDialog>> dialogs = RunningDialogs();
    for (const QPointer<WyDialog>& dialog : dialogs) {
        if (dialog)
            dialog->done(Rejected);
    }
}

int WyDialog::exec()
{
    // The dialog may be deleted while its loop runs, so only this local and the static list are
    // used afterwards. A pointer gone null then removes the other null entries as well.
    const QPointer<WyDialog> self(this);
    RunningDialogs().prepend(self);
    const int result = QDialog::exec();
    RunningDialogs().removeAll(self);
    return result;
}

void WyDialog::SetTitle(const QString& title)
{
    // The title bar follows windowTitleChanged, so a plain setWindowTitle has the same effect.
    setWindowTitle(title);
}

void WyDialog::SetTitleTip(const QString& tip)
{
    m_pTitle->Label()->setToolTip(PlainToolTip(tip));
}

void WyDialog::SetTitleAlignment(Qt::Alignment alignment)
{
    m_pTitle->Label()->setAlignment(alignment);
}

int WyDialog::GetTitleHeight() const
{
    return m_pTitle->height();
}

void WyDialog::SetOpenDoubleClickTitle(bool enable)
{
    m_pTitle->SetDoubleClickMaximizes(enable);
}

void WyDialog::SetSupportStretch(Stretch_e stretch)
{
    m_eStretch = stretch;
    // Qt sends HoverMove only with this attribute, and the edge cursor depends on that event.
    setAttribute(Qt::WA_Hover, stretch != Stretch_e::None);
}

void WyDialog::SetCloseAnimaEnable(bool enable)
{
    m_bCloseAnima = enable;
    // Stopping a running fade also cancels the close it was leading to, so the dialog stays open.
    if (!enable)
        StopCloseAnimation();
}

bool WyDialog::IsFadingOut() const
{
    return m_pCloseFade && m_pCloseFade->state() == QAbstractAnimation::Running;
}

void WyDialog::setVisible(bool visible)
{
    // A dialog shown again while it fades, as a pop-up with news, stays; one hidden meanwhile has nothing left to fade.
    StopCloseAnimation();
    QDialog::setVisible(visible);
}

void WyDialog::OnCloseBtmClicked()
{
    // m_bUserClose is set only during RequestClose; when it is off, or the dialog is hidden, there
    // is no fade.
    if (!m_bUserClose || !m_bCloseAnima || !isVisible())
        return (void)close();
    // Made once and reused, so finished is connected a single time.
    if (!m_pCloseFade) {
        m_pCloseFade = new QPropertyAnimation(this, "windowOpacity", this);
        m_pCloseFade->setDuration(CloseFadeMs);
        m_pCloseFade->setEndValue(0.0);
        // finished comes only when the fade runs to its end, not after stop(). The opacity is
        // restored after close(), or the window would flash up before it vanishes. Deletion on
        // close is deferred by Qt, so the object still exists at that point.
        connect(m_pCloseFade, &QPropertyAnimation::finished, this, [this] {
            close();
            // A dialog that is shown again comes back whole.
            setWindowOpacity(1.0);
        });
    }
    m_pCloseFade->setStartValue(windowOpacity());
    m_pCloseFade->start();
}

void WyDialog::StopCloseAnimation()
{
    if (!IsFadingOut())
        return;
    m_pCloseFade->stop();
    setWindowOpacity(1.0);
}

void WyDialog::AddFooter(QWidget* footer)
{
    m_pLayout->addWidget(footer);
}

void WyDialog::RequestClose()
{
    // A second request while the window fades changes nothing.
    if (!(m_flags & CloseButton) || IsFadingOut())
        return;
    m_bUserClose = true;
    // Closing can end in the deletion of this dialog, so the flag is reset only if it is still
    // there.
    const QPointer<WyDialog> self(this);
    OnCloseBtmClicked();
    if (self)
        m_bUserClose = false;
}

bool WyDialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // True only for a close from the window system, such as Alt+F4; close() from code goes on
        // to QDialog.
        if (!event->spontaneous())
            break;
        event->ignore();
        // Refused now and asked for again from the event loop, where the flag and the fade are
        // taken into account. The close() that may follow is not spontaneous and so gets past this
        // case.
        QMetaObject::invokeMethod(this, &WyDialog::RequestClose, Qt::QueuedConnection);
        return true;
    case QEvent::WindowStateChange:
        m_pTitle->UpdateMaximizeButton();
        break;
    case QEvent::HoverMove:
        UpdateEdgeCursor(EdgesAt(static_cast<QHoverEvent*>(event)->pos()));
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void WyDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject at once on Escape, bypassing the CloseButton flag and the fade.
    if (event->matches(QKeySequence::Cancel))
        RequestClose();
    else
        QDialog::keyPressEvent(event);
}

void WyDialog::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges = EdgesAt(event->pos());
    // The window system carries out the resize from here on; windowHandle() is null until a native
    // window exists.
    if (edges && event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemResize(edges);
    else
        QDialog::mousePressEvent(event);
}

Qt::Edges WyDialog::EdgesAt(const QPoint& point) const
{
    Qt::Edges edges;
    // The title's height is left out because that strip drags the window, so there is no top edge.
    if (m_eStretch == Stretch_e::None || isMaximized() || point.y() < GetTitleHeight())
        return edges;
    // At a width of 400, x from 0 to 5 is the left edge and from 394 to 399 the right. The sides
    // work in every mode except None, the bottom only in Both.
    edges.setFlag(Qt::LeftEdge, point.x() < GripWidth);
    edges.setFlag(Qt::RightEdge, point.x() >= width() - GripWidth);
    edges.setFlag(Qt::BottomEdge, m_eStretch == Stretch_e::Both && point.y() >= height() - GripWidth);
    return edges;
}

// Bottom alone is tested before the corners, which also contain it. Bottom left gets the cursor
// that slants like a slash, bottom right the opposite one.
void WyDialog::UpdateEdgeCursor(Qt::Edges edges)
{
    if (!edges)
        unsetCursor();
    else if (edges == Qt::BottomEdge)
        setCursor(Qt::SizeVerCursor);
    else if (edges & Qt::BottomEdge)
        setCursor(edges & Qt::LeftEdge ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
    else
        setCursor(Qt::SizeHorCursor);
}

} // namespace WYGUI
