#pragma once

#include "WindowModule/WndEvents.h"

#include <QVariant>

#include <optional>

class QDropEvent;
class QMimeData;
class QPixmap;
class QRect;
class QWidget;

namespace WindowModule {

/// What can be dropped on a window, besides a list of URLs.
namespace DragFormat {
inline constexpr auto Window = "SingleBaseWnd-Dragdrop";
inline constexpr auto TreeNode = "CTreeWnd-Drag";
inline constexpr auto FavoriteNode = "FavTreeWnd-Drag";
inline constexpr auto HistoryNode = "HisTreeWnd-Drag";
inline constexpr auto SearchNode = "CSearchTreeWnd-Drag";
inline constexpr auto SearchNodeSession = "SessionID";
inline constexpr auto EventItem = "CBaseEventItem-Drag";
inline constexpr auto LocalFile = "CLocalListView-Drag";
} // namespace DragFormat

/// A window at one end of a drag. The token comes back as text that any program could have written, so it is only
/// ever compared with the tokens of live windows.
struct DraggedWnd_t
{
    int iWndIndex = 0;
    quint64 uToken = 0;
};

/// The cell event that a drop stands for. That of a window carries "source index,source token,target index,target
/// token".
struct WndDrop_t
{
    Wnd_ActiveEvent_e eEvent = {};
    QVariant param1;
    QVariant param2;
};

/// True once the pointer has moved far enough from the press point, the rectangle's top-left.
bool IsDragDistance(const QRect& pressToPointer);

/// Runs the drag in its own event loop; the source may be gone afterwards. The picture is shown faded, and also
/// shrunk unless bShrunk is false: a map's bar shows its map at full size.
void ExecWndDrag(QWidget* pSource, const DraggedWnd_t& wnd, const QPixmap& picture, bool bShrunk = true);

/// Accepts a drag that enters or moves over the target, unless its format is unknown or it comes from the target.
void AnswerDrag(QDropEvent& event, const QWidget* pTarget);

std::optional<WndDrop_t> ReadDrop(const QMimeData& data, const DraggedWnd_t& target);

} // namespace WindowModule
