#include "WindowModule/Container/WindowContain.h"

#include <QKeyEvent>

namespace WindowModule {

void CWindowContain::OnWndGeneralEvent(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1,
                                       const QVariant& param2)
{
    emit SignalWndGeneralEvent(iWndIndex, eEvent, param1, param2);
}

void CWindowContain::OnSingleWndEvent(int iWndIndex, Wnd_ActiveEvent_e eEvent, const QVariant& param1,
                                      const QVariant& param2)
{
    switch (eEvent) {
    case ActiveEvent_MousePress:
        if (m_eShowMode == ShowMode_All)
            SetFocusWnd(iWndIndex);
        return ForwardInput(iWndIndex, param1, param2);
    case ActiveEvent_MouseMove:
        return ForwardInput(iWndIndex, param1, param2);
    case ActiveEvent_DoubleClick:
        return OnDoubleClick(iWndIndex, param1, param2);
    case ActiveEvent_Enter:
        m_iHoverIndex = iWndIndex;
        return;
    case ActiveEvent_Leave:
        m_iHoverIndex = NoWndIndex;
        return;
    case ActiveEvent_DropTreeNode:
        if (param1.toByteArray().isEmpty())
            return;
        return OnDrop(iWndIndex, WndEvent_DropTreeNode, param1.toByteArray(), QString());
    case ActiveEvent_DropUrls:
        return OnDrop(iWndIndex, WndEvent_DropUrls, param1, param2);
    case ActiveEvent_DropSearchNode:
        return OnDrop(iWndIndex, WndEvent_DropSearchNode, QStringList{param1.toString(), param2.toString()}, iWndIndex);
    case ActiveEvent_DropLocalFile:
        return OnDrop(iWndIndex, WndEvent_DropLocalFile, param1, param2);
    case ActiveEvent_DropEventItem:
        return OnEventItemDropped(iWndIndex, param1.toByteArray());
    case ActiveEvent_DropWindow:
        return OnWndDropped(iWndIndex, param1.toByteArray());
    default:
        return;
    }
}

void CWindowContain::ForwardInput(int iWndIndex, const QVariant& param1, const QVariant& param2)
{
    if (m_bForwardEvents)
        OnWndGeneralEvent(iWndIndex, WndEvent_UserInput, param1, param2);
}

void CWindowContain::OnDoubleClick(int iWndIndex, const QVariant& param1, const QVariant& param2)
{
    if (IsFyndraSearchEnabledAt(iWndIndex))
        return;

    if (m_bDblClickEnlarge && m_eShowMode == ShowMode_All) {
        SetShowMode(ShowMode_Single);
    } else if (m_bDblClickEnlarge) {
        SetShowMode(ShowMode_All);
        SetFocusWnd(iWndIndex);
    }
    OnWndGeneralEvent(iWndIndex, WndEvent_DoubleClick, param1, param2);
    ForwardInput(iWndIndex, param1, param2);
}

void CWindowContain::OnDrop(int iWndIndex, Wnd_GeneralEvent_e eEvent, const QVariant& param1, const QVariant& param2)
{
    SetFocusWnd(iWndIndex);
    OnWndGeneralEvent(iWndIndex, eEvent, param1, param2);
}

// The item is "channel id,value", optionally followed by ",session id".
void CWindowContain::OnEventItemDropped(int iWndIndex, const QByteArray& item)
{
    const QStringList parts = QString::fromUtf8(item).split(',');
    if (parts.size() == 2)
        OnWndGeneralEvent(iWndIndex, WndEvent_DropEventItem, parts[0], parts[1]);
    else if (parts.size() == 3)
        OnWndGeneralEvent(iWndIndex, WndEvent_DropEventItem,
                          QStringList{parts[0], QString::number(parts[2].toInt()), {}}, parts[1]);
    SetFocusWnd(iWndIndex);
}

void CWindowContain::OnWndDropped(int iWndIndex, const QByteArray& payload)
{
    enum { SourceIndex, SourceToken, TargetIndex, TargetToken, PartCount };
    const QStringList parts = QString::fromLatin1(payload).split(',');
    if (!m_bExchangeEnabled || parts.size() <= TargetIndex)
        return;

    const auto isOwnWnd = [&](int iIndexPart, int iTokenPart) {
        const CBaseWnd* pWnd = GetWndByIndex(parts[iIndexPart].toInt());
        return pWnd && pWnd->GetDragToken() == parts[iTokenPart].toULongLong();
    };
    if (parts.size() == PartCount && !(isOwnWnd(SourceIndex, SourceToken) && isOwnWnd(TargetIndex, TargetToken)))
        OnDrop(iWndIndex, WndEvent_ExchangeAcrossAreas, parts[SourceToken], parts[TargetToken]);
    else
        OnDrop(iWndIndex, WndEvent_ExchangeWnd, parts[SourceIndex].toInt(), parts[TargetIndex].toInt());
}

// Keys

void CWindowContain::keyPressEvent(QKeyEvent* pEvent)
{
    emit sgnKeyPressed(pEvent);
}

void CWindowContain::keyReleaseEvent(QKeyEvent* pEvent)
{
    emit sgnKeyReleased(pEvent);
}

void CWindowContain::OnWndKeyPressEvent(QKeyEvent* event)
{
    ForwardInput(0, 0, 0);
    emit sgnKeyPressed(event);
}

void CWindowContain::OnWndKeyReleaseEvent(QKeyEvent* event)
{
    ForwardInput(0, 0, 0);
    emit sgnKeyReleased(event);
}

void CWindowContain::OnKeyboardEvent(RMX::CKeyboardEvent* pEvent)
{
    if (pEvent)
        KeyboardEvent(pEvent);
}

} // namespace WindowModule
