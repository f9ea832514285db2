#include "WindowModule/Window/WndDragDrop.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QWidget>

namespace WindowModule {

namespace {

constexpr int DragThreshold = 30;
constexpr qreal DragPictureOpacity = 0.5;
constexpr qreal DragPictureScale = 0.8;

struct DropRow_t
{
    const char* szFormat;
    Wnd_ActiveEvent_e eEvent;
};

// The first format present decides.
constexpr DropRow_t DropRows[] = {
    {DragFormat::Window, ActiveEvent_DropWindow},        {DragFormat::EventItem, ActiveEvent_DropEventItem},
    {DragFormat::TreeNode, ActiveEvent_DropTreeNode},    {DragFormat::FavoriteNode, ActiveEvent_DropTreeNode},
    {DragFormat::HistoryNode, ActiveEvent_DropTreeNode}, {DragFormat::SearchNode, ActiveEvent_DropSearchNode},
    {DragFormat::LocalFile, ActiveEvent_DropLocalFile},
};

const DropRow_t* FindDropRow(const QMimeData& data)
{
    for (const DropRow_t& row : DropRows) {
        if (data.hasFormat(row.szFormat))
            return &row;
    }
    return nullptr;
}

QByteArray ToPayload(const DraggedWnd_t& wnd)
{
    return QByteArray::number(wnd.iWndIndex) + ',' + QByteArray::number(wnd.uToken);
}

QPixmap DragPicture(const QPixmap& picture, bool bShrunk)
{
    if (picture.isNull())
        return picture;

    QPixmap faded(picture.size());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(DragPictureOpacity);
    painter.drawPixmap(faded.rect(), picture);
    painter.end();
    if (!bShrunk)
        return faded;
    const QSize scaled(int(faded.width() * DragPictureScale), int(faded.height() * DragPictureScale));
    return faded.scaled(scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

bool IsDragDistance(const QRect& pressToPointer)
{
    return qAbs(pressToPointer.width()) > DragThreshold || qAbs(pressToPointer.height()) > DragThreshold;
}

void ExecWndDrag(QWidget* pSource, const DraggedWnd_t& wnd, const QPixmap& picture, bool bShrunk)
{
    auto* pData = new QMimeData;
    pData->setData(DragFormat::Window, ToPayload(wnd));

    auto* pDrag = new QDrag(pSource); // Qt deletes it when the drag ends
    pDrag->setMimeData(pData);
    pDrag->setPixmap(DragPicture(picture, bShrunk));
    pDrag->exec(Qt::MoveAction);
}

void AnswerDrag(QDropEvent& event, const QWidget* pTarget)
{
    const QMimeData* pData = event.mimeData();
    if (pData && (FindDropRow(*pData) || pData->hasUrls()) && event.source() != pTarget)
        event.acceptProposedAction();
    else
        event.ignore();
}

std::optional<WndDrop_t> ReadDrop(const QMimeData& data, const DraggedWnd_t& target)
{
    const DropRow_t* pRow = FindDropRow(data);
    if (!pRow) {
        if (data.urls().isEmpty())
            return std::nullopt;
        return WndDrop_t{ActiveEvent_DropUrls, QVariant::fromValue(data.urls()), {}};
    }

    const QByteArray bytes = data.data(pRow->szFormat);
    switch (pRow->eEvent) {
    case ActiveEvent_DropWindow:
        return WndDrop_t{pRow->eEvent, QByteArray(QByteArray(bytes.constData()) + ',' + ToPayload(target)), {}};
    case ActiveEvent_DropSearchNode:
        return WndDrop_t{pRow->eEvent, bytes, data.data(DragFormat::SearchNodeSession)};
    default:
        return WndDrop_t{pRow->eEvent, bytes, {}};
    }
}

} // namespace WindowModule
