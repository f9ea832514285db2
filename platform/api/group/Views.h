#pragma once

#include <QMetaType>
#include <QRect>

#include <map>
#include <string>
#include <vector>

namespace RMX {

/// What a window of a view shows.
enum ViewItemCode_e : int {
    ViewItem_Video = 0,
    ViewItem_Pos = 1,
    ViewItem_Emap = 2,
    ViewItem_Door = 3,
    ViewItem_LinkedSource = 4,
    ViewItem_WebPages = 5,
    ViewItem_IntercomVideo = 6,
    ViewItem_IntercomCall = 7,
    ViewItem_EmptyAlarmWnd = 8,
    ViewItem_IPSpeaker = 9,
    ViewItem_EmapSecondKind = 102,
};

/// The content of one window.
struct WndChannel_Info_t
{
    std::string strId; ///< of a channel, or of what the code names
    int iCode = ViewItem_Video;
    std::string strAuxText;
    int iStreamType = 0;
    std::string strSiteName; ///< empty for the current site
    bool bAlarmWnd = false;
    int iSessionId = -1; ///< known only in a running channel tour; never stored
};

/// A split: a built-in one by its window count, or a custom one when it has rows and columns.
struct Change_WndInfo_t
{
    int iWndCount = 1;
    int iRows = 0;
    int iCols = 0;
    std::vector<QRect> vecWindows; ///< in cells
};

} // namespace RMX

namespace GroupLogical {

/// A saved arrangement of a player area.
struct View_t
{
    std::string strId;
    std::string strName;
    RMX::Change_WndInfo_t split;
    std::map<int, RMX::WndChannel_Info_t> mapWindows; ///< by window index
};

/// The views of one site.
/// What can be shared with another user of the site.
enum class ShareKind_e { View = 0, Favorite = 1 };

/// Something that another user has shared with the session's user.
struct Share_t
{
    std::string strName;
    std::string strSharer;
};

class IViewSource
{
public:
    virtual ~IViewSource() = default;

    virtual std::vector<View_t> GetViews() const = 0;
    virtual bool GetView(const std::string& strId, View_t& view) const = 0;
    /// A view without an id is added, and given one. Both return a result code.
    virtual int SaveView(View_t& view) = 0;
    virtual int DeleteView(const std::string& strId) = 0;
    /// The shares of a kind that the user has not been told of yet; afterwards they count as read.
    virtual std::vector<Share_t> TakeUnreadShares(ShareKind_e eKind) = 0;
};

} // namespace GroupLogical

Q_DECLARE_METATYPE(RMX::Change_WndInfo_t)
Q_DECLARE_METATYPE(RMX::WndChannel_Info_t)
