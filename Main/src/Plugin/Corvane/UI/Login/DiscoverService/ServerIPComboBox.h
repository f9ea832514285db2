#pragma once

#include "api/user/LoginRecordStore.h"
#include "widgets/WyComboBox.h"

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class CServerAddressModel;

/// The field for the server's address. Its list offers the servers used before and those found on the network.
class CServerIPComboBox : public WYGUI::WyComboBox
{
    Q_OBJECT

public:
    explicit CServerIPComboBox(QWidget* parent = nullptr);

    /// Lists the login history and chooses its latest server.
    void InitHistory(Vicore::CInterfaceSetManager* pManager);
    bool HasHistory() const;
    /// Fills id, address and port. False for a row that is no server.
    bool GetServerInfo(int iIndex, UserLogical::LoginHistoryItem_t& info) const;

    /// Without a history the first discovered server empties the field, unless this is set.
    void SetKeepCurrentServer(bool bKeep) { m_bKeepCurrentServer = bKeep; }
    /// Also forgets the facade.
    void StopDiscover();
    void RetranslateUi();

    bool IsListOpen() const;
    void showPopup() override;
    void hidePopup() override;

    /// Address and port of each server found on the network so far, in the order found.
    std::vector<std::pair<QString, int>> DiscoveredServers() const;

signals:
    void SignalServerDiscovered(const QString& strAddress, int iPort);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnDelHistoryInfo(const QVariant& id);
    void OnAutoSearchResult();
    void FitOpenList();

    CServerAddressModel* m_pModel;
    Vicore::CInterfaceSetManager* m_pInterfaceSetManager = nullptr;
    bool m_bFirstResultPending = true;
    bool m_bKeepPopupOnce = false;
    bool m_bKeepCurrentServer = false;
};

} // namespace Corvane
