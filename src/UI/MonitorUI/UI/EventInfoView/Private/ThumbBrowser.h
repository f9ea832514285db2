#pragma once

#include "MonitorUI/UI/EventInfoView/AlarmDetailInfo.h"
#include "facade/KeyboardWidget.h"

#include <string>
#include <vector>

class QListWidgetItem;
class QPushButton;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WYGUI {
class WyGhostButton;
}

namespace MonitorUI {

class CFyndraBar;
class CImageHelper;
class CPicWnd;
class CThumbItem;
class CThumbList;

/// What the thumbnail strip and the viewer share: an alarm's pictures as thumbnails between two arrows, the shown
/// one large in a picture window, and the switch for the rules. Each subclass lays them out in its own form.
class CThumbBrowser : public RMX::CKeyboardWidget
{
    Q_OBJECT

public:
    /// Alarm types whose pictures are picture files with a rule block.
    static bool HasRulePictures(int iAlarmType);
    /// The file's namesake in the folder "Ori" beside it, which is made when missing: the copy without rules.
    static QString MakeOriCopyPath(const QString& strFile);
    /// The same in the folder "Thumb": the viewer's own copy of a picture.
    static QString MakeThumbCopyPath(const QString& strFile);

    int GetCurrentRow() const;
    /// The picture file of a row; empty for a row that does not exist.
    QString GetPicPathAt(int iRow) const;

signals:
    void sgnAddItem(QListWidgetItem* pItem);
    void sgnDownloadPicToLocalEx(const QString& strUrl, int iIndex, int iSessionId, bool bThumbViewer,
                                 const MonitorUI::AlarmDetailInfo_t& stuParam);

protected:
    enum ArrowLook_e { OutlinedArrows, FloatingArrows };

    CThumbBrowser(const QString& strName, const QSize& thumbSize, ArrowLook_e eArrows, QWidget* parent);
    ~CThumbBrowser() override;

    /// 1, the plain picture, while the operator works on the picture or has switched the rules off; else 0.
    int PicModeNow() const;
    /// False while a rectangle is drawn, a search runs or the rules are switched off.
    bool IsPictureWorkIdle() const;
    CThumbItem* CreateItem(const QString& strPicPath);
    void StartPictureJob(CThumbItem* pItem, int iAlarmType);
    /// Takes the plain copy of the item's picture into "Ori" before any rules are drawn into it.
    void KeepPlainCopy(CThumbItem* pItem, bool bReuseEarlierCopy);
    void UpdateItemsPicMode(bool bRepaint);
    void ShowThumbItem(QListWidgetItem* pItem, bool bRepaint);
    void RemoveAllItems();
    /// A picture is about to be shown large.
    virtual void OnShowingPicture() {}

    CPicWnd* const m_pPicWnd;
    CFyndraBar* const m_pFyndraBar;
    CThumbList* const m_pThumbList;
    CImageHelper* const m_pImageHelper;
    WYGUI::WyGhostButton* const m_pRuleButton;
    QPushButton* const m_pLeft;
    QPushButton* const m_pRight;
    QWidget* const m_pThumbRow;

    QSize m_sizeThumb;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    bool m_bHasPlaceholder = false;

protected slots:
    void OnBtnClicked();
    virtual void OnPicThumbCreate(void* obj, const QPixmap& shown, const QPixmap& plain, const QString& strPath);
    virtual void OnCurThumbChanged(int iRow);

protected:
    static WYGUI::WyGhostButton* MakeTool(const QString& strName, const QString& strIcon, const QString& strTip);
    static QPushButton* MakeArrow(QPushButton* pArrow, const QString& strName, const QString& strIcon);
    static QPushButton* MakeArrow(ArrowLook_e eLook, const QString& strName, const QString& strIcon);

private:
    static QString MakeCopyPath(const QString& strFile, const QString& strFolder);
};

} // namespace MonitorUI
