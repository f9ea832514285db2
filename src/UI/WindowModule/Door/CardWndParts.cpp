#include "WindowModule/Door/CardWndParts.h"

#include "WindowModule/ToolBar/PreviewWndToolBar.h"
#include "WindowModule/WindowConfig.h"
#include "WindowModule/WndUtils.h"
#include "base/GlobalDataCenter.h"
#include "facade/LocalIniFile.h"
#include "facade/LocalSettings.h"

#include <QCursor>
#include <QFontMetrics>
#include <QWidget>

namespace WindowModule {

CPreviewWndToolBar* CreateCloseToolBar(QWidget* pWnd, Vicore::CInterfaceSetManager* pFacade, int iWndIndex)
{
    auto* pBar = new CPreviewWndToolBar(pWnd);
    pBar->ClearToolWindowFlags();
    const std::vector<int> buttons = pBar->GetBtnList(ToolBarKind_CloseOnly);
    if (!buttons.empty()) {
        pBar->SetSmallMode(pFacade && Vicore::ReadVideoConfig(pFacade).bSmallBar);
        pBar->InitButtons(buttons);
    }
    pBar->InitStyle();
    pBar->installEventFilter(pWnd);
    pBar->SetWndIndex(iWndIndex);
    LayoutCloseToolBar(pBar, pWnd);
    pBar->hide();
    return pBar;
}

void LayoutCloseToolBar(CPreviewWndToolBar* pBar, const QWidget* pWnd)
{
    if (pBar)
        pBar->setGeometry(0, 0, pWnd->width(), pBar->GetThickness());
}

bool IsCursorInside(const QWidget* pWnd)
{
    const QPoint point = pWnd->mapFromGlobal(QCursor::pos());
    return point.x() > 0 && point.x() < pWnd->width() && point.y() > 0 && point.y() <= pWnd->height();
}

bool IsPointerGone(const QWidget* pWnd)
{
    return !IsCursorInside(pWnd) || IsPointerOnAnotherWindow(*pWnd);
}

QString ElideTitle(const QString& strName, int iWidth, const QFontMetrics& metrics)
{
    if (metrics.horizontalAdvance(strName) <= iWidth)
        return strName;
    int n = 1;
    while (n < strName.size() && metrics.horizontalAdvance(strName.left(n)) <= iWidth)
        ++n;
    return n - 4 < 1 ? QString() : strName.left(n - 4) + "...";
}

bool ImageOverlayFlag(int iType, const QVariant& stored, bool bCurrent)
{
    if (iType == Common::OverlayDisabled)
        return bCurrent;
    if (!stored.isValid() || iType != Common::OverlayPerChannel)
        return iType == Common::OverlayPerChannel || iType == Common::OverlayAllOn;
    return stored.toString() == "1";
}

bool LoadImageOverlayFlag(int iType, const QString& strChannelId, bool bCurrent)
{
    const QVariant stored = strChannelId.isEmpty()
                                ? QVariant()
                                : Vicore::CLocalIniFile::ReadValue(ImageOverlaySection, strChannelId, ImageOverlayFile);
    return ImageOverlayFlag(iType, stored, bCurrent);
}

int GlobalImageOverlayType()
{
    return Common::CGlobalDataCenter::GetInstance()->GetImgOverLayEnableType();
}

} // namespace WindowModule
