#pragma once

#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace Vicore {
class CInterfaceSetManager;
}

namespace Corvane {

class CCenterCard;
class CClientPluginManager;
class CConfigCenterCard;
class CHomeManagerButton;
class CVideoOverview;
struct PluginInstance_t;

/// The size of the module cards on a home page of that width.
QSize CardSizeFor(int iPageWidth);
/// The margin on either side of the configuration entries in a centre of that width.
int ConfigMarginFor(int iCentreWidth);
/// The width of the configuration entries in a centre of that width.
int ConfigWidthFor(int iCentreWidth);

/// The main window's first tab: module cards or configuration entries in the centre, and beside them the overview and
/// the "Management" list.
class CHomePage : public QWidget
{
    Q_OBJECT

public:
    explicit CHomePage(QWidget* parent = nullptr);

    /// Only the first facade counts, until it is cleared.
    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pManager);
    void ClearInterfaceSetManager();

    /// The card appears with the next UpdateCardRights.
    void AddModuleCard(const PluginInstance_t& plugin);
    void CreateConfigCard(CClientPluginManager* pPluginManager);
    void ReleaseConfigPlugins();
    /// Also tells the plugin message bus which pages may no longer be open.
    void UpdateCardRights(const std::vector<std::string>& vecRights);

    void SetTalkButtonsVisible(bool bGroupTalk, bool bIpSpeaker);
    void SetNewMessageState(bool bNewMessage);

signals:
    void SignalBtnConfigClicked();
    void SignalBtnShortCutClicked();
    void SignalOpenLocalPicturePath();
    void SignalOpenLocalVideoPath();
    void SignalOpenToolsModule(const QString& strWidgetId);
    void SignalIpspeakerClicked();
    void SignalIntellilClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ManagementRow_t;
    static const ManagementRow_t ManagementRows[];

    // HomePageForm.cpp
    QWidget* CreatePageButtons();
    QWidget* CreateCentre();
    QWidget* CreateSideColumn();
    QWidget* CreateManagementList();
    void ShowManagementEntries(const std::vector<std::string>& vecRights);

    // The "Management" entries
    void OnBtnOpenShortCutCmd();
    void OnIpspeakerClicked();
    void OnIntellilClicked();
    void OnBtnOpenAPIDebugTool();
    void OnBtnOpenDownLoadCenter();
    void OnBtnTaskCenter();
    void OnBtnOpenLocalPicturePath();
    void OnBtnOpenLocalViceoPath();
    void OnBtnOpenLocalSettings();
    void OnBtnOpenLogs();
    void OnBtnOpenHelpPdf();

    // HomePage.cpp
    void OnBtnSwitchPage();
    void ShowPage(bool bConfigPage);
    void OnScrollValueChanged();
    void OnTimeout();
    int CentreWidth() const;
    void LayOutCentre();
    void LayOutCheckedPage();
    void LayOutConfigPage();
    void LayOutCards();
    void FitSideColumn();

    Vicore::CInterfaceSetManager* m_pManager = nullptr;
    std::vector<CCenterCard*> m_cards;
    CConfigCenterCard* m_pConfigCard = nullptr;

    QWidget* m_pRoot;
    QWidget* m_pPageButtons;
    QWidget* m_pLine = nullptr;
    QPushButton* m_pApplicationsButton;
    QPushButton* m_pConfigButton;
    QScrollArea* m_pCentre;
    QStackedWidget* m_pPages;
    QWidget* m_pCardArea;
    QWidget* m_pConfigArea;
    QWidget* m_pTopShadow;
    QWidget* m_pBottomShadow;
    QScrollArea* m_pSideColumn;
    CVideoOverview* m_pOverview;
    QTimer m_scrollBarTimer;
};

} // namespace Corvane
