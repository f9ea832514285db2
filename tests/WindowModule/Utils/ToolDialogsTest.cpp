#include "../Bars/BarTestSupport.h"
#include "../GridTestSupport.h"

#include "WindowModule/Audio/AudioSettingDialog.h"
#include "WindowModule/Control/Video/ViewFiles.h"
#include "WindowModule/Utils/AlarmOutListDlg.h"
#include "WindowModule/Utils/AudioLightListDlg.h"
#include "WindowModule/Utils/CaptureWaterMarkDlg.h"
#include "WindowModule/Utils/FishEyePaintLabel.h"
#include "WindowModule/Utils/OnvifFisheyeConfigPop.h"
#include "WindowModule/Utils/TagDialog.h"
#include "WindowModule/Utils/VideoColorAdjustCtrl.h"
#include "api/group/DeviceTypes.h"
#include "site/group/ChannelControls.h"
#include "widgets/WyComboBox.h"
#include "widgets/WyItemViews.h"
#include "widgets/WyLineEdit.h"
#include "widgets/WySpinBox.h"
#include "widgets/WyTextEdit.h"
#include "widgets/WyTimeAxis.h"

#include <QListView>
#include <QSlider>
#include <QStandardItemModel>

using namespace WindowModule;

class ToolDialogsTest : public CBarTest
{
protected:
    bool IsOn(const char* szChannelId) { return GetSite().Module<Site::CChannelControls>().IsSwitchedOn(szChannelId); }
};

TEST_F(ToolDialogsTest, TagDialogNamesTheFieldThatIsWrong)
{
    constexpr qint64 Hour = 3600;
    struct Case_t
    {
        QString strName;
        qint64 iBefore;
        qint64 iAfter;
        QString strRemark;
        const char* szField; // null when the tag is accepted
        const char* szHint;
    };
    const Case_t cases[] = {
        {"  ", 5, 10, "", "nameEdit", "Please enter tag name."},
        {"a<b", 5, 10, "", "nameEdit", "Cannot use special"},
        {QString(71, 'x'), 5, 10, "", "nameEdit", "The name must not exceed 70"},
        {"Van", 10 * Hour, 15 * Hour, "", "beforeTimeEdit", "The start and end time span"},
        {"Van", 0, 24 * Hour + 1, "", "afterTimeEdit", "The start and end time span"},
        {"Van", 5, 10, QString(256, 'x'), "teRemarks", "Remark must not exceed 255"},
        {QString(70, 'x'), 24 * Hour, 0, " Two\nlines ", nullptr, nullptr},
    };
    for (const Case_t& given : cases) {
        CTagDialog dialog;
        dialog.show();
        dialog.SetTagName(given.strName);
        dialog.SetTagTime(1700000000, given.iBefore, given.iAfter, Sample::MainGate, -1);
        Child<QTextEdit>(dialog).setPlainText(given.strRemark);
        QTest::keyClick(&Child<QLineEdit>(dialog, "nameEdit"), Qt::Key_Return);

        EXPECT_EQ(dialog.isVisible(), given.szField != nullptr) << given.strName.toStdString();
        if (given.szField) {
            const auto& field = dynamic_cast<WYGUI::WyFieldHint&>(Child<QWidget>(dialog, given.szField));
            EXPECT_TRUE(field.errorHint().startsWith(given.szHint)) << given.szHint;
            continue;
        }
        qint64 iBefore = -1, iAfter = -1;
        dialog.GetTimeSpan(iBefore, iAfter);
        EXPECT_EQ(std::tie(iBefore, iAfter), std::tie(given.iBefore, given.iAfter));
        EXPECT_EQ(dialog.GetRemark(), "Two\nlines");
    }
    EXPECT_EQ(CTagDialog::InitTagInfo(Sample::MainGate, -1, Facade()).strUserName, Administrator);

    // A run of blanks counts as one towards the limit.
    CTagDialog dialog;
    dialog.show();
    dialog.SetTagName("Van" + QString(70, ' ') + "at gate");
    dialog.SetTagTime(1700000000, 5, 10, Sample::MainGate, -1);
    QTest::keyClick(&Child<QLineEdit>(dialog, "nameEdit"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ToolDialogsTest, TagDialogKeepsItsHiddenTimeStripOnTheSpan)
{
    constexpr qint64 Tag = 1700000000;
    constexpr qint64 Ms = 1000;
    CTagDialog dialog;
    dialog.show();
    dialog.SetTagTime(Tag, 5, 10, Sample::MainGate, -1);

    const auto& strip = Child<WYGUI::WyTimeAxis>(dialog, "wgtProcess");
    EXPECT_TRUE(Child<QWidget>(dialog, "wgtProcessContainer").isHidden());
    EXPECT_FALSE(strip.isEnabled());
    EXPECT_EQ(strip.GetRange(), qMakePair(Tag * Ms - 150000, Tag * Ms + 150000));
    EXPECT_EQ(strip.GetTags(), QList<qint64>{Tag * Ms});
    EXPECT_EQ(strip.GetCurOperateInterval(), qMakePair((Tag - 5) * Ms, (Tag + 10) * Ms));

    // A changed edit moves the span and drops its own hint at once.
    auto& end = dynamic_cast<WYGUI::WyDateTimeEdit&>(Child<QWidget>(dialog, "afterTimeEdit"));
    end.showErrorHint("old");
    end.setDateTime(QDateTime::fromSecsSinceEpoch(Tag + 60));
    EXPECT_EQ(strip.GetCurOperateInterval(), qMakePair((Tag - 5) * Ms, (Tag + 60) * Ms));
    EXPECT_TRUE(end.errorHint().isEmpty());

    // Setting the time again marks only the new tag.
    dialog.SetTagTime(Tag + 100, 1, 2, Sample::MainGate, -1);
    EXPECT_EQ(strip.GetTags(), QList<qint64>{(Tag + 100) * Ms});
    EXPECT_EQ(strip.GetCurOperateInterval(), qMakePair((Tag + 99) * Ms, (Tag + 102) * Ms));
}

TEST_F(ToolDialogsTest, WatermarkDialogTakesOnlyAShortPlainText)
{
    const std::pair<QString, bool> cases[] = {
        {"", true}, {QString(50, 'x'), true}, {QString(51, 'x'), false}, {"a>", false}};
    for (const auto& [strText, bAccepted] : cases) {
        CaptureWaterMarkDlg dialog;
        dialog.show();
        Child<QLineEdit>(dialog).setText(strText);
        Click(dialog, "btnDialogOk");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, bAccepted) << strText.toStdString();
    }
}

TEST_F(ToolDialogsTest, ImageValuesCountAsSentEvenWhenTheWriteFails)
{
    const auto stored = [] {
        CVideoColorAdjustCtrl dialog;
        dialog.SetChannelId(Sample::MainGate);
        EXPECT_EQ(dialog.GetImageConfig(), 0);
        return std::pair(Child<QSlider>(dialog, "m_sliderContrast").value(),
                         Child<QSlider>(dialog, "m_sliderSatura").value());
    };
    CVideoColorAdjustCtrl dialog;
    dialog.SetChannelId(Sample::MainGate);
    auto& contrast = Child<QSlider>(dialog, "m_sliderContrast");
    const auto release = [&] {
        QTest::mouseRelease(&contrast, Qt::LeftButton);
        QCoreApplication::processEvents();
    };

    contrast.setValue(80);
    Admin({"device-offline", Sample::MainGate});
    release();
    EXPECT_FALSE(LastNotice().strText.isEmpty());
    Admin({"device-online", Sample::MainGate});
    release();
    EXPECT_EQ(stored(), std::pair(50, 50)) << "the refused values are not sent again unchanged";
    contrast.setValue(81);
    release();
    EXPECT_EQ(stored(), std::pair(81, 50));
    Click(dialog, "btnDialogOther");
    EXPECT_EQ(stored(), std::pair(50, 50));
}

TEST_F(ToolDialogsTest, ImageValuesThatWereNotReadLandOnTheLowerBound)
{
    CVideoColorAdjustCtrl dialog;
    dialog.SetChannelId(Sample::MainGate);
    Admin({"device-offline", Sample::MainGate});
    EXPECT_NE(dialog.GetImageConfig(), 0);
    for (const char* szName : {"m_sliderbright", "m_sliderContrast", "m_sliderSatura", "m_sliderSharpness"})
        EXPECT_EQ(Child<QSlider>(dialog, szName).value(), 0) << szName;
}

TEST_F(ToolDialogsTest, AlarmOutputsAreSwitchedAndNeverThoseOfTheFormerDevice)
{
    QAlarmManageAlarmOutListDlg dialog(nullptr, Facade());
    auto& table = Child<WYGUI::WyTableView>(dialog);
    dialog.InitDeviceData("1000001", 0);
    emit table.SignalPixmapClicked(table.model()->index(0, 1), WYGUI::ItemRole::Pixmap1Role);
    EXPECT_TRUE(IsOn(Sample::GateFloodlight));
    emit table.SignalPixmapClicked(table.model()->index(0, 1), WYGUI::ItemRole::Pixmap2Role);
    EXPECT_FALSE(IsOn(Sample::GateFloodlight));

    dialog.InitDeviceData("unknown", 0);
    EXPECT_EQ(Rows(table), "");
}

TEST_F(ToolDialogsTest, SirensAndLightsAreSwitchedAndTheFailedOneIsNamed)
{
    QAlarmManageAudioLightListDlg dialog(nullptr, Facade());
    auto& table = Child<WYGUI::WyTableView>(dialog);
    const auto volume = [&](int iRow) { return &Child<QSlider>(*table.indexWidget(table.model()->index(iRow, 2))); };
    dialog.InitChannelData(Sample::MainGate);
    dialog.show();
    Settle();
    EXPECT_FALSE(volume(1)->isVisible());

    Click(dialog, "btnAllTurnOn");
    EXPECT_TRUE(IsOn(Sample::GateSiren) && IsOn(Sample::GateStrobe));
    EXPECT_EQ(LastNotice().strText, "The operation was successful, but failed on some channels.");
    EXPECT_TRUE(LastNotice().strDetail.startsWith(table.model()->index(2, 0).data().toString() + " : "));
    Click(dialog, "btnAllTurnOff");
    EXPECT_FALSE(IsOn(Sample::GateSiren) || IsOn(Sample::GateStrobe));

    volume(0)->setValue(17);
    emit volume(0)->sliderReleased();
    dialog.InitChannelData(Sample::MainGate);
    EXPECT_TRUE(QTest::qWaitFor([&] { return volume(0)->value() == 17; }));
    // A channel that the site does not know leaves the rows of the last one.
    const std::string strRows = Rows(table);
    dialog.InitChannelData("unknown");
    EXPECT_EQ(Rows(table), strRows);
}

TEST_F(ToolDialogsTest, CalibrationStoresTheMarkedCircle)
{
    QImage picture(2048, 2048, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(COnvifFisheyeConfigPop::CapturePath()));
    COnvifFisheyeConfigPop dialog;
    dialog.SetChannelId(Sample::OnvifFisheye);
    auto& label = Child<CFishEyePaintLabel>(dialog);
    const auto drag = [&](const QPoint& from, const QPoint& to) {
        QTest::mousePress(&label, Qt::LeftButton, {}, from);
        SendMove(&label, to, Qt::LeftButton);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, to);
    };

    drag({115, 283}, {215, 200}); // the outer half of the left handle
    EXPECT_EQ(label.GetFrame(), QRect(220, 4, 459, 559));
    drag({220, 283}, {669, 283});
    EXPECT_EQ(label.GetFrame().width(), 459);
    drag({400, 300}, {797, 300});
    Click(dialog, "btnDialogOk");
    EXPECT_TRUE(LastNotice().strText.startsWith("Detected that the current location is too far away"));
    EXPECT_FALSE(LoadFisheyeCalibration(Sample::OnvifFisheye));

    Click(dialog, "btnDialogOther");
    Click(dialog, "btnDialogOk");
    EXPECT_EQ(LastNotice().strText, "Config failed,Save parameter to local failed.");
    EXPECT_FALSE(LoadFisheyeCalibration(Sample::OnvifFisheye));

    UpdateFisheyeFile({Sample::OnvifFisheye, {}, {}, {}, {}}); // as closing its video does
    Click(dialog, "btnDialogOk");
    const auto circle = LoadFisheyeCalibration(Sample::OnvifFisheye).value_or(VideoLogical::FisheyeCircle_t());
    EXPECT_EQ(std::tuple(circle.uCentreX, circle.uCentreY, circle.uRadius, circle.uWidthRatio),
              std::tuple(4096, 4096, 4044, 2048u));
}

namespace {

/// Runs the dialog's OK and returns what it asked for.
Gatekit::IPSpeakerControlReq_t ChooseAudio(CAudioSettingDialog& dialog)
{
    Gatekit::IPSpeakerControlReq_t chosen;
    QObject::connect(&dialog, &CAudioSettingDialog::SgnSelectAudioFileInfo,
                     [&](const Gatekit::IPSpeakerControlReq_t& request) { chosen = request; });
    dialog.findChild<QAbstractButton*>("btnDialogOk")->click();
    return chosen;
}

} // namespace

TEST(AudioSettingDialogTest, AFileIsPlayedOnItsChannelWithTheCountAsTyped)
{
    CAudioSettingDialog dialog;
    dialog.SetAudioFileList({{"speaker", "1", "Bell.wav"}, {"speaker", "2", "Front door.wav"}});
    dialog.findChild<QLineEdit*>("playTimeEdit")->setText("3");

    // The file that shows is the choice until another is picked in the box.
    auto* pBox = dialog.findChild<WYGUI::WySingleSelectSearchComboBox*>("cbxAudioFileComboBox");
    emit pBox->sgnItemClicked("Front door.wav", "2");
    const auto request = ChooseAudio(dialog);
    ASSERT_EQ(request.vecEntries.size(), 1U);
    EXPECT_EQ(request.vecEntries[0].strChannelId, "speaker");
    EXPECT_EQ(request.vecEntries[0].strFileId, "2");
    EXPECT_EQ(request.vecEntries[0].iPlayCount, 3);
    EXPECT_EQ(request.eOperation, Gatekit::IPSpeakerOperation_e::Play);

    CAudioSettingDialog untouched;
    untouched.SetAudioFileList({{"speaker", "1", "Bell.wav"}});
    EXPECT_EQ(ChooseAudio(untouched).vecEntries.at(0).strFileId, "1");
}

TEST(AudioSettingDialogTest, TheSearchListFiltersWithoutCaseAndAPressChoosesTheFile)
{
    CAudioSettingDialog dialog;
    dialog.SetAudioFileList({{"speaker", "1", "Bell.wav"}, {"speaker", "2", "Front door.wav"}});
    auto* pSearch = dialog.findChild<WYGUI::WyInstanceSearchComboBox*>("cbxAudioFileInfo");
    ASSERT_TRUE(pSearch);
    EXPECT_TRUE(pSearch->isHidden());
    emit pSearch->SignalSearchBtnClicked("DOOR");
    auto* pModel = qobject_cast<QStandardItemModel*>(pSearch->model());
    ASSERT_EQ(pModel->rowCount(), 1);
    EXPECT_EQ(pModel->item(0)->text(), "Front door.wav");

    emit qobject_cast<QListView*>(pSearch->view())->pressed(pModel->index(0, 0));
    EXPECT_EQ(pModel->rowCount(), 2); // the press shows every file again
    EXPECT_EQ(ChooseAudio(dialog).vecEntries.at(0).strFileId, "2");
}

TEST(AudioSettingDialogTest, AGroupPlaysOnEachOfItsSpeakersAndAnUnknownOneAsksForNothing)
{
    CAudioSettingDialog dialog;
    dialog.SetAudioFileGroups({{"Alarm", {{"a", "10"}, {"b", "11"}}}, {"Empty", {}}});
    auto request = ChooseAudio(dialog);
    ASSERT_EQ(request.vecEntries.size(), 2U);
    EXPECT_EQ(request.vecEntries[1].strChannelId, "b");
    EXPECT_EQ(request.vecEntries[1].strFileId, "11");

    CAudioSettingDialog empty;
    empty.SetAudioFileGroups({{"Alarm", {{"a", "10"}}}, {"Empty", {}}});
    emit empty.findChild<WYGUI::WySingleSelectSearchComboBox*>("cbxAudioFileComboBox")->sgnItemClicked("Empty", {});
    request = ChooseAudio(empty);
    EXPECT_TRUE(request.vecEntries.empty());
    EXPECT_EQ(request.eOperation, Gatekit::IPSpeakerOperation_e::Play);

    CAudioSettingDialog unknown;
    unknown.SetAudioFileGroups({{"Alarm", {{"a", "10"}}}});
    emit unknown.findChild<WYGUI::WySingleSelectSearchComboBox*>("cbxAudioFileComboBox")->sgnItemClicked("Gone", {});
    request = ChooseAudio(unknown);
    EXPECT_TRUE(request.vecEntries.empty());
    EXPECT_EQ(request.eOperation, Gatekit::IPSpeakerOperation_e::None);
}

TEST(AudioSettingDialogTest, AnOnvifSpeakerIsNotAskedHowOften)
{
    CAudioSettingDialog dialog;
    dialog.SetPlayCountVisible(GroupLogical::AccessType::Onvif);
    EXPECT_EQ(dialog.size(), QSize(365, 210));
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("playTimeEdit")->isHidden());
    dialog.SetPlayCountVisible(0);
    EXPECT_EQ(dialog.size(), QSize(365, 280));
}
