#pragma once

#include "WindowModule/Menu/BaseWndMenu.h"
#include "WindowModule/Menu/WndRClickAction.h"

#include <QString>

namespace WindowModule {

/// The menus of the small window kinds add no items of their own to the base menu.
class CEmptyMenu : public CBaseWndMenu
{
    Q_OBJECT

public:
    using CBaseWndMenu::CBaseWndMenu;
};

class CEmapMenu : public CBaseWndMenu
{
    Q_OBJECT

public:
    using CBaseWndMenu::CBaseWndMenu;
};

class CDoorMenu : public CBaseWndMenu
{
    Q_OBJECT

public:
    using CBaseWndMenu::CBaseWndMenu;
};

class CVideoIntercomMenu : public CBaseWndMenu
{
    Q_OBJECT

public:
    using CBaseWndMenu::CBaseWndMenu;
};

/// What the menu of an e-map window or of an empty cell shows.
struct SimpleMenuInfo_t
{
    bool bAlarmWndItem = false;
    bool bAlarmWnd = false;
};

/// The captured-picture cover that a door or intercom window holds gives its overlay menu this kind.
inline constexpr int CaptureOverlayType = 4;

/// What a door window's menu shows. The window fills the session, the cover and the channel; the action the rest.
struct DoorMenuInfo_t
{
    int nSessionId = -1;       // that of the door card
    bool bDeviceItems = false; // the area may send commands to devices
    bool bAlarmWndItem = false;
    bool bAlarmWnd = false;
    int nImgOverlayType = 0; // CaptureOverlayType while the window holds its captured-picture cover
    bool bImgOverlay = false;
    QString strChannelId = {}; // empty while the card has none
};

/// What a video intercom window's menu shows. Its channel is read from the card on its own.
struct IntercomMenuInfo_t
{
    bool bAlarmWndItem = false;
    bool bAlarmWnd = false;
    int nImgOverlayType = 0;
    bool bImgOverlay = false;
};

/// The menu of an empty cell, and of every window without one of its own: at most the alarm-window item.
class CEmptyRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    using CWndRClickAction::CWndRClickAction;

    int DoAction(int nWndNum, int nPointX, int nPointY) override;
};

/// The menu of an e-map window, which has no items of its own. There is none while the window has no map control.
class CEmapRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    using CWndRClickAction::CWndRClickAction;

    int DoAction(int nWndNum, int nPointX, int nPointY) override;
};

/// The menu of a video intercom window.
class CVideoIntercomRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    CVideoIntercomRClickAction(QObject* pWnd, MenuInfoSource<IntercomMenuInfo_t> source,
                               std::function<QString()> channelOfCard);

    int DoAction(int nWndNum, int nPointX, int nPointY) override;

private:
    const MenuInfoSource<IntercomMenuInfo_t> m_source;
    const std::function<QString()> m_channelOfCard;
};

/// The menu of a door window: the overlay of its captured picture, and the outputs of the door's controller.
class CDoorRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    CDoorRClickAction(QObject* pWnd, MenuInfoSource<DoorMenuInfo_t> source);

    int DoAction(int nWndNum, int nPointX, int nPointY) override;

    /// The alarm outputs of the door's controller: -1 for a channel that is not an access point or a failed
    /// look-up, 0 without a device access.
    static int DoorAlarmOutputCount(const MenuContext_t& context, const QString& strChannelId, int nSessionId);

private:
    const MenuInfoSource<DoorMenuInfo_t> m_source;
};

} // namespace WindowModule
