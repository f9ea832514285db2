#pragma once

#include "WindowModule/Menu/WndRClickAction.h"

#include <QString>

namespace WindowModule {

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

/// What a door or intercom window shows.
struct CardMenuInfo_t
{
    QString strChannelId; // empty while the card has none
    int iSessionId = -1;
    bool bHasImgOverlay = false; // the window holds its captured-picture cover
    bool bImgOverlay = false;
};

/// The menu of a video intercom window.
class CVideoIntercomRClickAction : public CWndRClickAction
{
    Q_OBJECT

public:
    CVideoIntercomRClickAction(QObject* pWnd, MenuInfoSource<CardMenuInfo_t> source);

    int DoAction(int nWndNum, int nPointX, int nPointY) override;

protected:
    virtual bool OffersAlarmOutputs(const CardMenuInfo_t& /*info*/) const { return false; }

private:
    const MenuInfoSource<CardMenuInfo_t> m_source;
};

/// The menu of a door window: that of an intercom window, and the outputs of the door's controller.
class CDoorRClickAction : public CVideoIntercomRClickAction
{
    Q_OBJECT

public:
    using CVideoIntercomRClickAction::CVideoIntercomRClickAction;

protected:
    bool OffersAlarmOutputs(const CardMenuInfo_t& info) const override;
};

} // namespace WindowModule
