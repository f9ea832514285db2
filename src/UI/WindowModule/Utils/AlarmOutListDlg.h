#pragma once

#include "widgets/WyDialog.h"
#include "widgets/WyItemData.h"

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

/// Lists the alarm outputs of a device, and opens or closes each.
class QAlarmManageAlarmOutListDlg : public WYGUI::WyDialog
{
    Q_OBJECT

public:
    QAlarmManageAlarmOutListDlg(QWidget* pParent, const Vicore::CInterfaceSetManager* pFacade);

    /// A device that is not found leaves the table empty.
    void InitDeviceData(const QString& strDeviceId, int iSessionId);

private:
    void OnDealClicked(const QModelIndex& index, WYGUI::ItemRole eRole);

    void FillTable();

    const Vicore::CInterfaceSetManager* const m_pFacade;
    WYGUI::WyStandardItemModel* const m_pModel;
    QString m_strDeviceId;
    int m_iSessionId = -1;
};

} // namespace WindowModule
