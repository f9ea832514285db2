/*
 * Builds the settings pages of the local client, one form for each menu entry. ShowPage picks a
 * Fill method by the module id, lets it add sections and rows to a new CSettingsForm, and puts
 * that form into the scroll area in place of the previous one. Each row ties a control to one
 * field of a configuration record, so no code here reads or saves values: the form loads them when
 * it is shown and stores a change at once. Most of the care needed lies in the lists of choices,
 * whose order often is the stored value.
 */
#include "pages/settings/LocalConfigPage.h"

#include "facade/InterfaceSetManager.h"
#include "pages/settings/SettingsForm.h"

#include <QComboBox>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace Pages {

using namespace LocalConfigLogical;
using namespace VideoLogical;

namespace {

// The upper limit of the sub stream thresholds for both live view and playback.
constexpr int MaxWindowCount = 64;

// Pairs a text with its enumerator as an int, because the form looks up and stores a choice as an
// int.
template <class Enum>
CSettingsForm::Choices::value_type Choice(const QString& strText, Enum eValue)
{
    return {strText, static_cast<int>(eValue)};
}

/// For values that count from 0.
CSettingsForm::Choices InOrder(const QStringList& texts)
{
    CSettingsForm::Choices choices;
    // The size before the insertion is the position of the new entry, so {"BMP", "JPEG"} gets the
    // values 0 and 1. Inserting or reordering texts in a caller's list therefore changes what
    // already stored settings mean.
    for (const QString& strText : texts)
        choices.push_back(Choice(strText, choices.size()));
    return choices;
}

} // namespace

MODULE_PAGE(CLocalConfigPage, "LocalConfigWidget")

std::vector<std::pair<QSize, bool>> CLocalConfigPage::ClientSizesFor(const QSize& screen)
{
    // The position in this table is the value stored in iResolution, for example 4 for 1920 x
    // 1080. New sizes belong at the end, or stored settings will point to another size.
    static const QSize Sizes[] = {{1280, 800}, {1280, 1024}, {1440, 900}, {1680, 1050}, {1920, 1080}};
    std::vector<std::pair<QSize, bool>> sizes;
    // Sizes that do not fit stay in the result with false, which keeps positions equal to stored
    // values. On a screen of 1600 x 900 the flags are true, false, true, false, false: 1280 x 1024
    // is too high although the wider 1440 x 900 fits. An invalid screen size makes them all fit.
    for (const QSize& size : Sizes) {
        // The window is cut to the screen in any case, so the smallest size always stays.
        const bool bFits = !screen.isValid() || sizes.empty()
                           || (size.width() <= screen.width() && size.height() <= screen.height());
        sizes.emplace_back(size, bFits);
    }
    return sizes;
}

CLocalConfigPage::CLocalConfigPage(const PageContext_t& context, QWidget* parent)
    : CPage(context, parent), m_pConfig(Facade()->GetLocalConfig()), m_pBody(new QScrollArea(this))
{
    // Lets the form follow the width of the scroll area instead of staying at its size hint.
    m_pBody->setWidgetResizable(true);
    m_pBody->setFocusPolicy(Qt::NoFocus);
    LayOutWithHeading(m_pBody);
}

// Builds a new form on every call, so nothing of the previous entry's controls carries over. An id
// that is not in the table shows the general settings.
void CLocalConfigPage::ShowPage(const QString& strModuleId, const QString&, const QVariant&)
{
    using Fill = void (CLocalConfigPage::*)(CSettingsForm&) const;
    static const QHash<QString, Fill> forms = {
        {"LocalGeneral", &CLocalConfigPage::FillGeneral},   {"LocalSecurity", &CLocalConfigPage::FillSecurity},
        {"LocalLiveView", &CLocalConfigPage::FillLiveView}, {"LocalPlayback", &CLocalConfigPage::FillPlayback},
        {"LocalFiles", &CLocalConfigPage::FillFiles},       {"LocalAlarms", &CLocalConfigPage::FillAlarms},
    };
    // The Fill methods use m_pConfig without checking it, so this has to come before them. Without
    // a configuration the page keeps only its heading and an empty body.
    if (!m_pConfig)
        return;
    auto* pForm = new CSettingsForm;
    (this->*forms.value(strModuleId, &CLocalConfigPage::FillGeneral))(*pForm);
    // The scroll area takes ownership of the form and deletes the one it held before. It also
    // turns on the form's background filling, which is why that is switched off after this call
    // and not before.
    m_pBody->setWidget(pForm);
    pForm->setAutoFillBackground(false);
}

void CLocalConfigPage::FillGeneral(CSettingsForm& form) const
{
    using Record = GeneralConfig_t;
    // The rows keep this pointer in their get and set functions, so the configuration object must
    // outlive the form.
    IGeneralConfig* pGeneral = m_pConfig->GetGeneralConfig();
    form.AddSection(tr("Window"));
    // A size larger than the screen is greyed out: the window would only be cut to the screen again. A setting
    // that holds one still shows it, with the reason.
    const QScreen* pScreen = screen();
    // Without a screen the default QSize is invalid, and every size is offered as fitting.
    const auto sizes = ClientSizesFor(pScreen ? pScreen->availableGeometry().size() : QSize());
    QStringList texts;
    for (const auto& [size, bFits] : sizes) {
        const QString strSize = QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
        texts << (bFits ? strSize : tr("%1 (larger than this screen)").arg(strSize));
    }
    form.AddChoice("cbResolution", tr("Client size"), {pGeneral, &Record::iResolution}, InOrder(texts));
    // The box is found by the object name that AddChoice gave it, so the names must match and the
    // row must already exist.
    auto* pSizes = form.findChild<QComboBox*>("cbResolution");
    // A changed item is reported as a changed current text, which would store the first size.
    const QSignalBlocker quiet(pSizes);
    // Row i of the box is entry i of sizes, since both were filled in the same order. A disabled
    // row cannot be picked by the user but can still be set as the current one when the setting is
    // loaded.
    if (auto* pModel = qobject_cast<QStandardItemModel*>(pSizes->model())) {
        for (size_t i = 0; i < sizes.size(); ++i)
            pModel->item(static_cast<int>(i))->setEnabled(sizes[i].second);
    }
    form.AddSwitch("swAutoStart", tr("Start the client with the computer"), {pGeneral, &Record::bAutoStart});

    form.AddSection(tr("Date and time"));
    // The pattern itself is what is stored, not its position, so these entries can be reordered
    // freely.
    form.AddTextChoice("cbDateFormat", tr("Date format"), {pGeneral, &Record::strDateFormat},
                       {"yyyy-MM-dd", "dd.MM.yyyy", "dd/MM/yyyy", "MM/dd/yyyy"});
    form.AddTextChoice("cbTimeFormat", tr("Time format"), {pGeneral, &Record::strTimeFormat},
                       {"hh:mm:ss", "hh:mm:ss AP"});
    form.AddSwitch("swTimeZone", tr("Show the time zone"), {pGeneral, &Record::bShowZoneTime});

    form.AddSection(tr("Lists"));
    // Each text names its enumerator here, so the order shown is independent of the enumerators'
    // numbers.
    form.AddChoice("cbTreePattern", tr("The device tree shows"), {pGeneral, &Record::eTreePattern},
                   {Choice(tr("Devices and channels"), TreePattern_e::DevicesAndChannels),
                    Choice(tr("Channels only"), TreePattern_e::ChannelsOnly)});
    // Relies on the card number modes counting from 0 in this order.
    form.AddChoice("cbCardNumbers", tr("Card numbers"), {pGeneral, &Record::eCardNumberMode},
                   InOrder({tr("Hexadecimal"), tr("Decimal")}));
}

void CLocalConfigPage::FillSecurity(CSettingsForm& form) const
{
    using Record = GeneralConfig_t;
    IGeneralConfig* pGeneral = m_pConfig->GetGeneralConfig();
    form.AddSection(tr("When nobody uses the client"));
    form.AddSwitch("swIdle", tr("Protect an idle client"), {pGeneral, &Record::bIdleAction});
    form.AddChoice("cbIdleAction", tr("Action"), {pGeneral, &Record::eIdleAction},
                   InOrder({tr("Lock after so many minutes"), tr("Log out after so many hours")}));
    // The row shows no unit because the action above decides it: 30 means 30 minutes before
    // locking, but 30 hours before logging out.
    form.AddNumber("sbIdleTime", tr("Idle time"), {pGeneral, &Record::iIdleTime}, 1, 240);
}

void CLocalConfigPage::FillLiveView(CSettingsForm& form) const
{
    using Record = VideoConfig_t;
    IVideoConfig* pVideo = m_pConfig->GetVideoConfig();
    form.AddSection(tr("Video windows"));
    form.AddChoice("cbDisplayScale", tr("Picture"), {pVideo, &Record::iDisplayScale},
                   InOrder({tr("Original proportions"), tr("Fill the window")}));
    form.AddSwitch("swSmallBar", tr("Compact tool bars"), {pVideo, &Record::bSmallBar});
    form.AddSwitch("swRestore", tr("Reopen the Monitoring Center at start"), {pVideo, &Record::bRestoreAtStart});

    form.AddSection(tr("Streams"));
    // The label, number and unit read as one sentence: with 9, the sub stream is used above 9
    // windows.
    form.AddNumber("sbSubStream", tr("Use the sub stream above"), {pVideo, &Record::iSubStreamWndCount}, 1,
                   MaxWindowCount, tr("windows"));
    form.AddChoice("cbPlayMode", tr("Play mode"), {pVideo, &Record::ePlayMode},
                   {Choice(tr("Real-time Priority"), PlayPriority_e::RealTime),
                    Choice(tr("Fluency Priority"), PlayPriority_e::Fluency),
                    Choice(tr("Balance Priority"), PlayPriority_e::Balance),
                    Choice(tr("By the number of windows"), PlayPriority_e::Custom)});

    form.AddSection(tr("Overlays"));
    form.AddSwitch("swIvs", tr("Rules and target boxes"), {pVideo, &Record::bIvsEnable});
    form.AddSwitch("swImageOverlay", tr("Image overlay"), {pVideo, &Record::bImageOverlayEnable});
}

void CLocalConfigPage::FillPlayback(CSettingsForm& form) const
{
    using Record = VideoConfig_t;
    IVideoConfig* pVideo = m_pConfig->GetVideoConfig();
    form.AddSection(tr("Playback"));
    form.AddSwitch("swPlayOn", tr("Play on into later recordings"), {pVideo, &Record::bExternalPlay});
    form.AddSwitch("swSyncSpeed", tr("Limit the speed of synchronous playback"), {pVideo, &Record::bLimitSyncSpeed});

    form.AddSection(tr("Streams"));
    form.AddSwitch("swStreamBySplit", tr("Choose the stream by the number of windows"),
                   {pVideo, &Record::bPlaybackStreamBySplit});
    // Kept in a field of its own, so changing it leaves the threshold for live view alone.
    form.AddNumber("sbPlaybackSubStream", tr("Use the sub stream above"), {pVideo, &Record::iPlaybackSubStreamWndCount},
                   1, MaxWindowCount, tr("windows"));
}

void CLocalConfigPage::FillFiles(CSettingsForm& form) const
{
    using Record = FileStorageConfig_t;
    IFileStorageConfig* pFiles = m_pConfig->GetFileStorageConfig();
    // Snapshots and recordings share this list, so both naming settings must number their patterns
    // alike, from 0 for "Time, channel number" to 7 for "Device, channel, time".
    const CSettingsForm::Choices namings =
        InOrder({tr("Time, channel number"), tr("Time, channel"), tr("Channel number, time"), tr("Channel, time"),
                 tr("Time, organization, device, channel"), tr("Organization, device, channel, time"),
                 tr("Time, device, channel"), tr("Device, channel, time")});

    form.AddSection(tr("Snapshots"));
    form.AddFolder("picturePath", tr("Folder"), {pFiles, &Record::strPicturePath});
    form.AddChoice("cbPictureFormat", tr("Format"), {pFiles, &Record::ePictureFormat}, InOrder({"BMP", "JPEG"}));
    form.AddChoice("cbPictureNaming", tr("File name"), {pFiles, &Record::ePictureNaming}, namings);

    form.AddSection(tr("Recordings"));
    form.AddFolder("recordPath", tr("Folder"), {pFiles, &Record::strRecordPath});
    form.AddNumber("sbRecordSize", tr("Largest file"), {pFiles, &Record::iRecordSizeMB}, 10, 4096, "MB");
    form.AddChoice("cbRecordNaming", tr("File name"), {pFiles, &Record::eRecordNaming}, namings);
}

void CLocalConfigPage::FillAlarms(CSettingsForm& form) const
{
    using Record = AlarmConfig_t;
    IAlarmConfig* pAlarms = m_pConfig->GetAlarmConfig();
    form.AddSection(tr("Alarms"));
    form.AddSwitch("swSound", tr("Sound"), {pAlarms, &Record::bSound});
    form.AddSwitch("swLinkedVideo", tr("Show linked video"), {pAlarms, &Record::bPopupEnabled});
    // Stored by position: 0 for the pop-up and 1 for the Monitoring Center.
    form.AddChoice("cbLinkMode", tr("Linked video opens in"), {pAlarms, &Record::eLinkMode},
                   InOrder({tr("A pop-up"), tr("The Monitoring Center")}));
    form.AddSwitch("swActivate", tr("Switch to the Monitoring Center for linked video"),
                   {pAlarms, &Record::bActivateMonitorCenter});

    form.AddSection(tr("Pop-up"));
    // The range starts at 0, unlike the other numbers of these forms, because 0 is a setting of
    // its own: the pop-up is not closed by time.
    form.AddNumber("sbDisplaySeconds", tr("Close after (0 keeps it open)"), {pAlarms, &Record::iDisplaySeconds}, 0, 600,
                   tr("sec"));
    form.AddSwitch("swRaise", tr("Bring the client to the front"), {pAlarms, &Record::bRaiseMainWindow});
    form.AddSwitch("swMap", tr("Show the map"), {pAlarms, &Record::bShowMap});
}

} // namespace Pages
