#include "MonitorUI/UI/EventInfoView/AlarmInfo/HyperTextEdit.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextBlock>

namespace MonitorUI {

namespace {

constexpr auto LinkColor = "#689AFF";

QRegularExpressionMatchIterator FindAddresses(const QString& strText)
{
    static const QRegularExpression pattern(
        R"((http|ftp|https):\/\/[\w\-_]+(\.[\w\-_]+)+([\w\-\.,@?^=%&:/~\+#]*[\w\-\@?^=%&/~\+#])?)",
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern.globalMatch(strText);
}

} // namespace

HyperTextEdit::HyperTextEdit(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    // The moves reach the edit through its viewport.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

QString HyperTextEdit::AddressAt(const QString& strLine, int iPosition)
{
    for (auto addresses = FindAddresses(strLine); addresses.hasNext();) {
        const QRegularExpressionMatch address = addresses.next();
        if (iPosition >= address.capturedStart() && iPosition <= address.capturedEnd())
            return address.captured();
    }
    return {};
}

void HyperTextEdit::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    if (!m_bLinksMarked && !document()->isEmpty())
        MarkLinks();
}

void HyperTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    // A cursor has the format of the character before it; right of the cursor, the mouse is over the one after it.
    QTextCursor cursor = cursorForPosition(event->pos());
    if (!cursor.atBlockEnd() && event->pos().x() >= cursorRect(cursor).x())
        cursor.movePosition(QTextCursor::NextCharacter);
    const bool bOverLink = cursor.charFormat().isAnchor();
    viewport()->setCursor(bOverLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void HyperTextEdit::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QString strAddress = AddressAt(textCursor().block().text(), textCursor().positionInBlock());
    if (!strAddress.isEmpty())
        QDesktopServices::openUrl(QUrl(strAddress, QUrl::TolerantMode));
}

void HyperTextEdit::MarkLinks()
{
    QTextCharFormat link;
    link.setForeground(QColor(LinkColor));
    link.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    link.setAnchor(true);

    QTextCursor cursor(document());
    for (auto addresses = FindAddresses(toPlainText()); addresses.hasNext();) {
        const QRegularExpressionMatch address = addresses.next();
        cursor.setPosition(address.capturedStart());
        cursor.setPosition(address.capturedEnd(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(link);
    }
    m_bLinksMarked = true;
}

} // namespace MonitorUI
