#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "facade/KeyboardWidget.h"

class QBoxLayout;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WYGUI {
class WyGhostButton;
}

namespace MonitorUI {

class CImageHelper;
class CThumbItem;
class CThumbList;

/// What the thumbnail strip and the viewer share: an alarm's pictures as thumbnails between two arrows, the current
/// one shown large, and a row of tools that begins with the switch for the rules. The subclass lays them out.
class CThumbBrowser : public RMX::CKeyboardWidget
{
    Q_OBJECT

public:
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade) { m_pInterfaceSetManager = pFacade; }
    /// The alarm whose pictures follow. `strDeviceId` is the device of its source.
    void SetAlarmDetailInfo(const AlarmDetailInfo_t& stuAlarm, const std::string& strDeviceId);
    /// `strSource` is the picture's entry in the alarm's list. A file that is listed already is ignored.
    virtual void AddPicture(const QString& strFile, const QString& strSource);
    virtual void Clear();

    int GetCurrentRow() const;
    /// False while the operator works on the picture, so that a new alarm should not replace it.
    bool IsIdle() const;

signals:
    /// `iIndex` is the picture's position in the alarm's list.
    void sgnDownloadPicToLocalEx(const QString& strUrl, int iIndex, int iSessionId, bool bThumbViewer,
                                 const MonitorUI::AlarmDetailInfo_t& stuParam);

protected:
    CThumbBrowser(const QString& strName, CPicWnd::ShowMode_e eMode, const QSize& thumbSize, QWidget* parent);

    WYGUI::WyGhostButton* AddTool(const QString& strName, const QString& strIcon, const QString& strTip);
    void SetThumbSize(const QSize& size);
    void RequestDownload(bool bThumbViewer);

    CPicWnd* const m_pPicWnd;
    CThumbList* const m_pThumbList;
    QWidget* const m_pThumbRow;
    QWidget* const m_pToolRow;
    QBoxLayout* const m_pTools;
    WYGUI::WyGhostButton* const m_pRuleButton;

    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    AlarmDetailInfo_t m_stuAlarm;
    std::string m_strDeviceId;

private:
    QPushButton* MakeArrow(const QString& strName, const QString& strIcon, int iStep);
    QString KeepPlainCopy(const QString& strFile) const;
    void OnPicThumbCreate(void* obj, const QPixmap& shown, const QPixmap& plain);
    void UpdateItemsPicMode();
    void UpdateArrows();
    void ShowThumbItem();

    CImageHelper* m_pImageHelper;
    QPushButton* m_pLeft;
    QPushButton* m_pRight;
    QSize m_sizeThumb;
};

} // namespace MonitorUI
