#pragma once

#include "api/device/PtzFunction.h"

#include <QMetaType>
#include <QWidget>

namespace Vicore {
class CInterfaceSetManager;
}
namespace WYGUI {
class WyGhostButton;
}

namespace MonitorUI {

class CPtzFunModel;
class CPtzInWndTableDelegate;
class CPtzInWndTableView;

/// The text of a row: the number, padded so that names line up, then the name.
QString MakeItemText(int iId, const QString& strName);
/// The height of a table of that many rows.
int PtzTableHeight(int iRows);
/// The smallest number from 1 up that the list lacks.
int FindMinUnusedId(const std::vector<int>& vecIds);

/// The frame of the preset, tour and pattern tables: a frameless pop-up with a list of numbered rows, a "No data"
/// line, Add and "Synchronize from device". It hides when it loses the focus, and it never talks to the camera.
class CPtzTableFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int InitialWidth = 232;

    /// -1 for a null pointer, which is not stored.
    int SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void InitTable();
    /// Shows the pop-up and gives it the keyboard focus, also when a dialog took it.
    void ShowAndFocus();

    CPtzInWndTableView* GetTableView() const { return m_pTableView; }
    CPtzFunModel* GetModel() const { return m_pModel; }
    WYGUI::WyGhostButton* GetAddButton() const { return m_pBtnAdd; }

signals:
    void sgnSyncFromDeviceClicked();
    /// Shown or hidden; the receiver reads isVisible().
    void sgnWndHide(DeviceFuncLogical::Ptz_Func_Def_e type);

protected:
    struct Frame_t
    {
        const char* pFormName;
        const char* pAddButtonName;
        const char* pObjectName;
        DeviceFuncLogical::Ptz_Func_Def_e eFunction;
        int iBtnMask;
        int iAddLimit; ///< Add is disabled from this many rows on
    };

    CPtzTableFrame(const Frame_t& frame, QWidget* pParent);

    /// Icons and tips of the row buttons.
    virtual void SetUpButtons(CPtzInWndTableDelegate& delegate) = 0;

    void InsertRow(int iRow, int iId, const QString& strName);
    /// Where a row of that number goes: before the first with a greater one.
    int RowForNumber(int iId) const;
    int RowNumber(int iRow) const;
    /// -1 when no row has it.
    int FindRow(int iId) const;
    void ClearRows();
    void UpdateHeight();
    void UpdateAddButton();
    bool CheckUserRight(int iCode) const;
    /// "You do not have permission to perform this operation", after an optional lead-in.
    void ShowNoRight(const QString& strLead = {}) const;
    static void ShowNotice(const QString& strText);
    static QPixmap IconPixmap(const QString& strFile);
    void ReloadStyleSheet();

    void focusOutEvent(QFocusEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

    CPtzFunModel* m_pModel = nullptr;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;

protected slots:
    virtual void OnItemBtnClicked(const QVariant& id, int enumBtnType, bool bChecked) = 0;
    virtual void OnAddBtnClicked() = 0;
    void OnSyncFromDeviceClicked();

private:
    void BuildForm();

    const Frame_t m_frame;
    QWidget* m_pBackground = nullptr;
    CPtzInWndTableView* m_pTableView = nullptr;
    QWidget* m_pNoData = nullptr;
    WYGUI::WyGhostButton* m_pBtnNoData = nullptr;
    QWidget* m_pAddArea = nullptr;
    WYGUI::WyGhostButton* m_pBtnAdd = nullptr;
    QWidget* m_pSyncArea = nullptr;
    WYGUI::WyGhostButton* m_pBtnSync = nullptr;
};

} // namespace MonitorUI
