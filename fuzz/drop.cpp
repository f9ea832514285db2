// What another program or another part of the client drops on a cell: a set of formats and their bytes, read as the
// cell reads them, and the channels of a tree's drag as the player area reads them.
//
// The input is records "format\ndata" separated by NUL bytes. A format of one digit stands for the client's own
// drag format of that number, so that the fuzzer reaches them easily.

#include "FuzzSupport.h"

#include "WindowModule/Window/WndDragDrop.h"
#include "facade/tree/TreeNode.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

using namespace WindowModule;

namespace {

constexpr const char* Formats[] = {
    DragFormat::Window,     DragFormat::TreeNode,          DragFormat::FavoriteNode, DragFormat::HistoryNode,
    DragFormat::SearchNode, DragFormat::SearchNodeSession, DragFormat::EventItem,    DragFormat::LocalFile,
    "text/uri-list",        "text/plain",
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::StartApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QMimeData mime;
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    for (const QByteArray& record : input.split('\0').mid(0, 8)) {
        const int iBreak = record.indexOf('\n');
        QByteArray format = record.left(iBreak < 0 ? record.size() : iBreak);
        if (format.size() == 1 && format[0] >= '0' && format[0] <= '9')
            format = Formats[format[0] - '0'];
        if (!format.isEmpty())
            mime.setData(QString::fromLatin1(format), iBreak < 0 ? QByteArray() : record.mid(iBreak + 1));
    }

    QDropEvent event(QPointF(1, 1), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    AnswerDrag(event, nullptr);
    if (const std::optional<WndDrop_t> drop = ReadDrop(mime, {3, 12345})) {
        // The channels of a tree's drag are opened in the cell.
        if (drop->eEvent == ActiveEvent_DropTreeNode)
            Vicore::DecodeTreeDrag(drop->param1.toByteArray());
        (void)drop->param1.toByteArray();
        (void)drop->param1.toString();
        (void)drop->param2.toString();
    }
    return 0;
}
