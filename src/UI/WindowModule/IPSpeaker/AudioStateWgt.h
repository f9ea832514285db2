#pragma once

#include "WindowModule/Cover/WndCover.h"

#include <QStandardItemModel>

#include <functional>

class QAbstractButton;
class QLabel;
class QListView;

namespace Vicore {
class CInterfaceSetManager;
}

namespace WindowModule {

class CVolumeSettingDialog;

enum AudioState_e : int { AudioState_Talking = 0, AudioState_Broadcasting = 1 };

/// The badge over a live window that talks or broadcasts.
class CAudioStateWgt : public CWndCover
{
    Q_OBJECT

public:
    explicit CAudioStateWgt(QWidget* pParent = nullptr);

    CoverType_e GetCoverType() const override { return CoverType_AudioState; }
    void SetAudioState(int iState);
    void SetActive(bool bActive) { m_bActive = bActive; }
    bool IsActive() const { return m_bActive; }
    QString GetText() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QAbstractButton* m_pIcon = nullptr;
    QLabel* m_pText = nullptr;
    bool m_bActive = false;
};

/// What an IP speaker in a live window offers: talk, broadcast, its audio files and its volumes.
class CIPSpeakerOperationWgt : public CWndCover
{
    Q_OBJECT

public:
    enum Operation_e : int { Op_Talk = 0, Op_Broadcast = 1, Op_PlayAudio = 2, Op_StopPlaying = 3, Op_Volume = 4 };

    explicit CIPSpeakerOperationWgt(QWidget* pParent = nullptr);

    void SetInterfaceSetManager(Vicore::CInterfaceSetManager* pFacade);
    void SetChannel(const std::string& strChannelId, int iSiteId);
    void FillItems(int iProtocol);
    void SetOperationState(bool bTalk, bool bBroadcast);
    QListView* GetListView() const { return m_pList; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    CVolumeSettingDialog* GetVolumePopOver() const { return m_pVolume; }
    /// Opens the list as a pop-up with its top-left corner at the global point, or as near as the screen allows: it
    /// may reach beyond the small cell it belongs to.
    void ShowAt(const QPoint& global);
    /// While the pointer is over the list, or its volume pop-over is open.
    bool IsInUse() const;
    /// Finds the button that opens and closes the list (a bar may build its buttons anew): a press on it is left to
    /// that button, while a press anywhere else outside the list and its volume pop-over closes the list, as a
    /// drop-down list closes; so does Escape.
    void SetAnchor(std::function<const QWidget*()> findAnchor) { m_findAnchor = std::move(findAnchor); }

signals:
    void sgnIPSpeakerOperation(int Oper);
    /// The pointer may have left the window while it was over the list or its pop-over.
    void sgnVolumeHidden();

public slots:
    void OnItemPress(const QModelIndex& index);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void MarkRows();
    void ShowVolume();
    void OnPressSomewhere(const QPoint& global);

    QListView* m_pList = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CVolumeSettingDialog* m_pVolume = nullptr;
    QObject* m_pPressWatcher = nullptr;
    std::function<const QWidget*()> m_findAnchor;
    Vicore::CInterfaceSetManager* m_pFacade = nullptr;
    std::string m_strChannelId;
    bool m_bTalk = false;
    bool m_bBroadcast = false;
    int m_iSiteId = -1;
};

} // namespace WindowModule
