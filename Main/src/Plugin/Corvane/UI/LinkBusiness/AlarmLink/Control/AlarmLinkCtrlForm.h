/*
 * Gives the panel's sources a common view of the form's widgets and of the buttons a row can
 * carry. A LinkButton_t is plain data: SetLinkButton writes its picture and tip onto a model item,
 * and a click on that picture comes back as the role of the same slot. RowChannelId recovers the
 * channel a clicked row stands for.
 */
#pragma once

// The widgets and button table of CAlarmLinkCtrlWidget, shared by its source files.

#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmLinkCtrlWidget.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmListView.h"
#include "Corvane/LinkBusiness/AlarmLink/Control/AlarmVolumeCtrlDlg.h"
#include "widgets/WyButtons.h"
#include "widgets/WyItemViews.h"

#include <QCoreApplication>
#include <QLabel>

class QStandardItem;

namespace Corvane {

// Nested in the panel's class but defined here, so a source that creates or destroys the panel's
// unique_ptr to it has to include this header. The pointers own nothing.
struct CAlarmLinkCtrlWidget::Form_t
{
    QWidget* pWgtRoot = nullptr;
    QLabel* pLbMenu = nullptr;
    WYGUI::WyListView* pListMenu = nullptr;
    QLabel* pLbListTitle = nullptr;
    WYGUI::WyTextPushButton* pBtnAllOpen = nullptr;
    WYGUI::WyTextPushButton* pBtnAllClose = nullptr;
    QWidget* pWgtIPSpeakerOperation = nullptr;
    WYGUI::WyGhostButton* pBtnBroadcastAll = nullptr;
    WYGUI::WyGhostButton* pBtnPlayAudioAll = nullptr;
    WYGUI::WyGhostButton* pBtnStopPlayAudioAll = nullptr;
    CAlarmListView* pListContent = nullptr;
};

/// One button of a linkage row. The slot, from 1, gives both its picture role and its text role.
struct LinkButton_t
{
    // Slot 1 maps to Pixmap1Role and slot 4 to Pixmap4Role. Two buttons of one row must not share
    // a slot, or the later one overwrites the earlier.
    int iSlot;
    // Source text, translated when SetLinkButton puts it on a row.
    const char* pszText;
    const char* pszIcon;
    int iSize;
    bool bActiveCopy = false; ///< the same picture also serves while the button is active
};

// Slots start again at 1 for each group: slot 1 is Open here, Sound for audio and light, Talk for
// speakers. A role therefore means something only together with the current group.
inline constexpr LinkButton_t OutputOpenButton{1, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Open"),
                                               "20_general_enable.svg", 20};
inline constexpr LinkButton_t OutputCloseButton{2, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Close"),
                                                "20_general_forbidden.svg", 20};
// Left out for lights; Open and Close keep slots 2 and 3 regardless, so their click roles do not
// shift.
inline constexpr LinkButton_t SoundButton{1, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Sound"),
                                          "20_general_audio_on.svg", 20};
inline constexpr LinkButton_t AudioLightOpenButton{2, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Open"),
                                                   "20_general_enable.svg", 20};
inline constexpr LinkButton_t AudioLightCloseButton{3, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Close"),
                                                    "20_general_forbidden.svg", 20};
// Talk and Broadcast are the two buttons with an active mark, hence the active copy of their
// pictures.
inline constexpr LinkButton_t TalkButton{1, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Talk"),
                                         "20_general_microphone.svg", 20, true};
inline constexpr LinkButton_t BroadcastButton{2, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Broadcast"),
                                              "20_general_broadcast.svg", 32, true};
inline constexpr LinkButton_t PlayAudioButton{3, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Play Audio"),
                                              "20_general_play.svg", 20};
inline constexpr LinkButton_t StopPlayingButton{4, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Stop Playing"),
                                                "20_general_stop.svg", 20};
inline constexpr LinkButton_t SpeakerVolumeButton{5, QT_TRANSLATE_NOOP("CAlarmLinkCtrlWidget", "Volume Control"),
                                                  "20_general_audio_on.svg", 20};

void SetLinkButton(QStandardItem* pItem, const LinkButton_t& button);
std::string RowChannelId(const QModelIndex& index);

} // namespace Corvane
