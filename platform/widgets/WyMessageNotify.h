#pragma once

#include "widgets/WyNotice.h"
#include "widgets/WySingleton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QTranslator;
class QWidget;

namespace WYGUI {

class WyNoticeCard;

/// Shows notices as cards that go away by themselves, keeps the notification centre and the loading cover.
/// The Add operations may be called on any thread; the rest belongs to the GUI thread.
class WyMessageNotify : public QObject, public WySingleton<WyMessageNotify>
{
    Q_OBJECT

public:
    enum class MsgDlgType_e { OverParent = 0, OverScreen = 1 };

    WyMessageNotify();

    // Set-up. Notices wait until the notifier is started.
    /// `translations` holds file paths joined with "*+*".
    void SetParam(const QStringList& translations, const QStringList& skins, const QString& language);
    void StartMessageProcess();
    /// Also takes down the cards on show, whose links are in the previous language.
    void ReStartMessageProcess();
    /// The caption of a detail text that brings none of its own.
    void SetMessageNotifyTitle(const QString& title) { m_strTitle = title; }
    void SetParent(QWidget* window);
    /// True when the window's session ends: its notices and the loading cover go with it.
    void SetParentDelete(bool deleted);
    void SetMsgDlgType(MsgDlgType_e type) { m_eType = type; }
    /// Holds notices back while the window is minimised.
    void SetMinimise(bool minimised);

    // Notices. `enterCenter` also files one in the notification centre.
    void AddTextNotification(const QString& text, bool enterCenter = false, const QString& key = {});
    void AddSuccessNotification(const QString& text, const QString& title = {}, bool enterCenter = false);
    void AddErrorNotification(const QString& text, const QString& title = {}, bool enterCenter = false);
    void AddGetHotSpareWarningNotification(const QString& text, bool enterCenter = true);
    void AddDetailNotification(const QString& text, const QString& caption, const QString& detail,
                               bool enterCenter = false);
    void AddPictureNotification(const QString& text, const QString& path, bool enterCenter = false);
    void AddRecordNotification(const QString& text, const QString& path, bool enterCenter = false);
    void AddTextFileNotification(const QString& text, const QString& path, bool enterCenter = false);
    void AddAlertNotification(const QString& text, const QString& source, const QString& action, const QString& extData,
                              bool enterCenter = false);

    // Notification centre, newest first
    void EnterNotificationCenter(Notice_t notice);
    const QList<Notice_t>& GetCenterNotices() const { return m_center; }
    void ClearNotificationCenter();
    /// A list of the centre's notices that keeps itself current.
    QWidget* CreateNotificationCenter(QWidget* parent);

    /// Shows a spinner in the middle of `area` (global coordinates; of the screen when it is empty).
    void ShowLoadingWaitUI(bool show, const QRect& area = {});
    bool IsLoadingWaitUIVisible() const { return m_pLoadingCover; }

signals:
    /// Every notice that was added, whether or not it can be shown yet.
    void SgnNoticeAdded(const WYGUI::Notice_t& notice);
    void SgnEnterNotificationCenter(const WYGUI::Notice_t& notice);
    void SgnCenterChanged();
    void SgnOpenLocalVideo(const QString& path);
    void SgnConfirmHotSpareWarning();
    void SgnDealWithExtData(const QString& extData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add(Notice_t notice, bool enterCenter);
    void ShowWaitingNotices();
    void RemoveCard(WyNoticeCard* card);
    void RemoveAllCards();
    void PlaceCards();
    void RaiseCards();
    void Shutdown();
    QRect CardArea() const;
    WyNoticeCard* CreateCard(const Notice_t& notice, QWidget* parent);
    void ShowDetail(const Notice_t& notice);

    QPointer<QWidget> m_pWindow;
    QPointer<QWidget> m_pLoadingCover;
    QList<Notice_t> m_waiting;
    QList<QPointer<WyNoticeCard>> m_cards;
    QList<Notice_t> m_center;
    QList<QTranslator*> m_translators;
    QString m_strTitle;
    MsgDlgType_e m_eType = MsgDlgType_e::OverParent;
    bool m_bStarted = false;
    bool m_bMinimised = false;
};

} // namespace WYGUI
