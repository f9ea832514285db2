#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/AlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/HyperTextEdit.h"
#include "MonitorUI/UI/EventInfoView/AlarmInfo/RealAlarmInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/AlarmRuleInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/CustomExtendInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/EntranceInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/VehicleInfo.h"
#include "MonitorUI/UI/EventInfoView/Cards/VerifaceCtrl.h"
#include "MonitorUI/UI/EventInfoView/EventInfoDetailWnd.h"
#include "ShownText.h"
#include "api/alarm/AlarmTypes.h"
#include "facade/events/DictionaryManager.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"
#include "widgets/WyDialog.h"
#include "widgets/WyGlobal.h"
#include "widgets/WyItemData.h"
#include "widgets/WyMessageNotify.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace MonitorUI;

namespace {

class AlarmCard : public CFacadeTest
{
protected:
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        CFacadeTest::SetUp();
        m_pCard = std::make_unique<CRealAlarmInfo>();
        m_pCard->SetInterfaceSetManager(Facade());
        m_pCard->SetShowMode(AlarmShowMode_e::LinkagePopup);
        m_pCard->resize(320, 900);
        m_pCard->show();
    }

    void TearDown() override
    {
        m_pCard.reset();
        CFacadeTest::TearDown();
    }

    void ShowCombinedEvent()
    {
        AlarmDetailInfo_t alarm;
        alarm.stuCombination.bCombined = true;
        alarm.stuCombination.ruleType = CombinationRule_e::SecondFollows;
        for (const char* szCode : {"A", "B"})
            alarm.stuCombination.alarmConfigurations.emplace_back().combinationAlarmCode = szCode;
        m_pCard->OnUpdateAlarmInfo(alarm);
        m_pCard->SetCombinationAlarmInfo(alarm.stuCombination);
    }

    static FaceArmAlarmInfo Face(const std::string& strAlarmId, const QString& strPersonId)
    {
        FaceArmAlarmInfo face;
        face.strAlarmId = strAlarmId;
        face.strPersonId = strPersonId;
        return face;
    }

    /// Clicks a button that opens a dialog, and returns the texts in that dialog.
    QString ReadDialogOf(const QString& strButton)
    {
        QString strTexts;
        QTimer reader;
        reader.callOnTimeout([&strTexts] {
            if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                for (const QLabel* pLabel : pDialog->findChildren<QLabel*>())
                    strTexts += pLabel->text();
                for (const QTextEdit* pEdit : pDialog->findChildren<QTextEdit*>())
                    strTexts += pEdit->toPlainText();
                // The protocol's own button ends its dialog; a plain notice is rejected.
                if (auto* pClose = pDialog->findChild<QPushButton*>("btnClose"))
                    pClose->click();
                else
                    pDialog->reject();
            }
        });
        reader.start(10);
        m_pCard->findChild<QPushButton*>(strButton)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !strTexts.isEmpty(); }));
        return strTexts;
    }

    int PageHeight() const { return m_pCard->findChild<QStackedWidget*>("stackedWidget")->minimumHeight(); }
    std::string Text(const QString& strName) const { return ShownText(*m_pCard, strName); }

    std::unique_ptr<CRealAlarmInfo> m_pCard;
};

} // namespace

TEST_F(AlarmCard, AnAlarmReplacesThePreviousOnesFieldsButNotAnUnknownLevelOrOperator)
{
    AlarmDetailInfo_t alarm;
    alarm.eAlarmLevel = AlarmLogical::AlarmLevel_e::High;
    alarm.strSiteName = "Port";
    alarm.strSourceName = "<b>Gate";
    alarm.strDeviceTime = "12:00";
    m_pCard->OnUpdateAlarmInfo(alarm);
    m_pCard->SetOperateInfo(AccessControlLogical::DoorOperator_e::Room, "101");
    const int iFullHeight = m_pCard->GetContentHeight();
    EXPECT_EQ(Text("lblAlarmLevel"), "High");
    EXPECT_EQ(Text("labSource"), "Port-<b>Gate");
    EXPECT_EQ(Text("labRealOperateInfo"), "Room: 101");

    m_pCard->OnUpdateAlarmInfo({});
    EXPECT_EQ(Text("labRealOperateInfo"), "hidden");
    m_pCard->SetOperateInfo(AccessControlLogical::DoorOperator_e(5), "102");
    EXPECT_EQ(Text("lblAlarmLevel"), "High");
    EXPECT_EQ(Text("labRealOperateInfo"), "Room: 101");
    EXPECT_EQ(Text("labRemarkInfo"), "--");
    m_pCard->SetOperateInfo(AccessControlLogical::DoorOperator_e::User, {});
    EXPECT_EQ(Text("labRealOperateInfo"), "hidden");
    // Only the device time's row counts; the operation row fits in what every alarm is given.
    EXPECT_EQ(m_pCard->GetContentHeight(), iFullHeight - 28);
}

// The height that a card reports is a sum of its rows, whatever spacing the pane gives them.
TEST(AlarmCardHeight, IsTheSumOfTheRowsThatShow)
{
    WYGUI::ApplySkinToApplication();
    AlarmDetailInfo_t plain;
    AlarmDetailInfo_t full = plain;
    full.strProtocolId = "7";
    full.strDeviceTime = "12:00";

    CRealAlarmInfo popup;
    popup.SetShowMode(AlarmShowMode_e::LinkagePopup);
    CRealAlarmInfo pane;
    pane.SetShowMode(AlarmShowMode_e::DetailPane);
    pane.resize(600, 300);
    CAlarmInfo detail;
    const struct
    {
        CBaseAlarmInfo* pCard;
        int iPlain, iFull, iWithOperator;
    } cases[] = {
        {&popup, 124 + 28, 152 + 28 + 28, 152 + 28 + 28},
        {&pane, 124 + 28, 152 + 28 + 28, 152 + 28 + 28},
        {&detail, 96 + 28, 124 + 28, 124 + 28 + 28},
    };
    for (const auto& row : cases) {
        row.pCard->OnUpdateAlarmInfo(plain);
        EXPECT_EQ(row.pCard->GetContentHeight(), row.iPlain) << row.pCard->objectName().toStdString();
        row.pCard->OnUpdateAlarmInfo(full);
        EXPECT_EQ(row.pCard->GetContentHeight(), row.iFull) << row.pCard->objectName().toStdString();
        row.pCard->SetOperateInfo(AccessControlLogical::DoorOperator_e::User, "Ann");
        EXPECT_EQ(row.pCard->GetContentHeight(), row.iWithOperator) << row.pCard->objectName().toStdString();
    }
}

TEST_F(AlarmCard, ItsSectionHeadingsAreNoLargerThanItsTitle)
{
    const auto pixels = [this](const char* pName) {
        auto* pLabel = m_pCard->findChild<QLabel*>(pName);
        EXPECT_TRUE(pLabel) << pName;
        if (!pLabel)
            return 0;
        pLabel->ensurePolished();
        return QFontInfo(pLabel->font()).pixelSize();
    };
    const int iTitle = pixels("labEventType");
    EXPECT_GT(iTitle, 0);
    for (const char* pName : {"labEventRemarkTitle", "lbComEventTitile"})
        EXPECT_LE(pixels(pName), iTitle) << pName;
}

// The copy is wrapped as the tool tip shows it, but holds the whole remark as plain text.
TEST_F(AlarmCard, TheProtocolIsFetchedAndTheRemarkCopiedAsItsToolTipWrapsIt)
{
    AlarmDetailInfo_t alarm;
    alarm.strProtocolId = "1";
    m_pCard->OnUpdateAlarmInfo(alarm);
    EXPECT_TRUE(ReadDialogOf("btnView").contains("Send the patrol"));

    const auto* pRemark = m_pCard->findChild<QLabel*>("labEventRemarkDesc");
    for (const QString& strRemark :
         {QString("A long remark. ").repeated(20), QString("<b>Gate</b> & yard. ").repeated(40)}) {
        alarm.strEventRemark = strRemark;
        m_pCard->OnUpdateAlarmInfo(alarm);
        EXPECT_TRUE(ReadDialogOf("btnCopy").contains("Successfully copied."));
        const QString strCopied = QApplication::clipboard()->text();
        EXPECT_EQ(strCopied, WYGUI::ConvertWarpText(pRemark->fontMetrics(), strRemark, 500));
        EXPECT_TRUE(strCopied.contains('\n'));
        EXPECT_EQ(QString(strCopied).remove('\n').remove(' '), QString(strRemark).remove(' '));
    }
}

TEST_F(AlarmCard, AProtocolThatArrivesAfterItsAlarmIsNotShown)
{
    bool bShown = false;
    QTimer closer;
    closer.callOnTimeout([&bShown] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            bShown = true;
            pDialog->reject();
        }
    });
    closer.start(10);

    AlarmDetailInfo_t alarm;
    alarm.strProtocolId = "1";
    m_pCard->OnUpdateAlarmInfo(alarm);
    m_pCard->findChild<QPushButton*>("btnView")->click();
    m_pCard->Clear();
    QTest::qWait(500);
    EXPECT_FALSE(bShown);
}

TEST_F(AlarmCard, EachFaceGetsItsOwnPersonAndAnUnknownOneIsReported)
{
    QSignalSpy notices(&WYGUI::WyMessageNotify::Instance(), &WYGUI::WyMessageNotify::SgnNoticeAdded);
    ShowCombinedEvent();
    m_pCard->OnUpdateFaceArmAlarmInfo(Face("A", "P1001"));
    m_pCard->OnUpdateFaceArmAlarmInfo(Face("C", "nobody"));
    m_pCard->OnUpdateFaceArmAlarmInfo(Face("B", "P1002"));
    Settle();

    EXPECT_EQ(Text("lbEmail"), "maya.lindqvist@example.com");
    m_pCard->findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(Text("lbEmail"), "tomas.okafor@example.com");
    EXPECT_EQ(m_pCard->FindExtendWidget("C"), nullptr);
    EXPECT_EQ(notices.size(), 1);

    m_pCard->OnUpdateFaceArmAlarmInfo(Face("late", "P1001"));
    m_pCard->Clear();
    Settle();
    EXPECT_EQ(m_pCard->FindExtendWidget("late"), nullptr);
}

TEST_F(AlarmCard, ThePageAreaFitsTheCardThatIsShown)
{
    ShowCombinedEvent();
    m_pCard->OnUpdateFaceArmAlarmInfo(Face("B", {}));
    EXPECT_EQ(Text("lbComEventTitile"), "Event B");
    // The only card is that of the second alarm; it shows and its page area is as tall as it, under the title.
    EXPECT_EQ(PageHeight(), 356);
    EXPECT_EQ(m_pCard->findChild<CAlarmExtendInfo*>()->GetExtendHeight(), 356 + 20 + 24 + 20);

    VehicleArmAlarmWithDouPicInfo vehicle;
    vehicle.strAlarmId = "A";
    vehicle.strPlateNo = "CV1001";
    m_pCard->OnUpdateVehicleArmAlarmInfo(vehicle);
    EXPECT_EQ(PageHeight(), 132);

    VehicleAndOwnerInfo owner;
    owner.strPlateNo = "CV1001";
    m_pCard->SetVehicleAndOwnerInfo(owner);
    EXPECT_EQ(PageHeight(), 786);
    EXPECT_EQ(Text("lbVehicleColor"), "Unrecognized");
    m_pCard->RefreshExtendWidgets();
    EXPECT_EQ(PageHeight(), 132);

    auto* pTabs = m_pCard->findChild<QTabBar*>();
    auto* pShowMore = m_pCard->findChild<QPushButton*>("btnShowMore");
    pTabs->setCurrentIndex(1);
    EXPECT_EQ(PageHeight(), 356);
    EXPECT_FALSE(pShowMore->isVisible());
    pTabs->setCurrentIndex(0);
    EXPECT_TRUE(pShowMore->isVisible());
}

// A tab shows the page at its place in the stack; only the card of its own sub-alarm tells the show-more button.
TEST_F(AlarmCard, ATabShowsThePageAtItsPlace)
{
    ShowCombinedEvent();
    VehicleArmAlarmWithDouPicInfo vehicle;
    vehicle.strAlarmId = "A";
    m_pCard->OnUpdateVehicleArmAlarmInfo(vehicle);
    AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t rule;
    rule.strAlarmId = "R";
    m_pCard->OnUpdateAlarmRuleInfo(rule);

    auto* pHost = m_pCard->findChild<CAlarmExtendInfo*>();
    const auto* pStack = pHost->findChild<QStackedWidget*>("stackedWidget");
    const QSignalSpy showMore(pHost, &CAlarmExtendInfo::SignalShowMoreBtnVisible);
    const auto choose = [pHost](int iIndex) {
        ASSERT_TRUE(QMetaObject::invokeMethod(pHost, "OnTabbarChanged", Q_ARG(int, iIndex)));
    };
    choose(2);
    EXPECT_EQ(pStack->currentIndex(), 0);
    choose(1);
    EXPECT_EQ(pStack->currentIndex(), 1);
    EXPECT_EQ(PageHeight(), pStack->currentWidget()->height());
    EXPECT_EQ(showMore.count(), 0);
    choose(0);
    EXPECT_EQ(pStack->currentIndex(), 0);
    ASSERT_EQ(showMore.count(), 1);
    EXPECT_TRUE(showMore.at(0).at(0).toBool());
}

// The extended information, its page area and the pages take the column's width, and follow it when the pane
// narrows.
TEST_F(AlarmCard, TheExtendedInformationIsAsWideAsItsColumn)
{
    CRealAlarmInfo pane;
    pane.SetShowMode(AlarmShowMode_e::DetailPane);
    pane.resize(900, 300);
    pane.show();
    CAlarmInfo detail;
    detail.show();

    VehicleArmAlarmWithDouPicInfo vehicle;
    vehicle.strAlarmId = "V";
    vehicle.strPlateNo = "CV1001";
    const auto widths = [&vehicle](CBaseAlarmInfo& card) {
        card.OnUpdateVehicleArmAlarmInfo(vehicle);
        QCoreApplication::processEvents();
        const QWidget* pHost = card.findChild<CAlarmExtendInfo*>();
        std::vector<int> vecWidths{card.findChild<QWidget*>("wgtAlarmDetail")->width()};
        for (const QWidget* pWidget : std::initializer_list<const QWidget*>{
                 pHost, pHost->findChild<QWidget*>("wgtSubExtendInfo"), pHost->findChild<QWidget*>("stackedWidget")}) {
            vecWidths.push_back(pWidget->minimumWidth());
            vecWidths.push_back(pWidget->maximumWidth());
        }
        return vecWidths;
    };
    const auto all = [](int iWidth) { return std::vector<int>(7, iWidth); };

    EXPECT_EQ(widths(*m_pCard), all(300));
    EXPECT_EQ(widths(detail), all(540));
    QCoreApplication::processEvents();
    const int iWide = pane.findChild<QWidget*>("wgtAlarmDetail")->width();
    EXPECT_GT(iWide, 400);
    EXPECT_EQ(widths(pane), all(iWide));
    pane.resize(560, 300);
    QCoreApplication::processEvents();
    const int iNarrow = pane.findChild<QWidget*>("wgtAlarmDetail")->width();
    EXPECT_LT(iNarrow, iWide);
    EXPECT_EQ(widths(pane), all(iNarrow));
}

TEST_F(AlarmCard, TheTitleNamesOnlyTheFirstTwoAlarmsOfACombinedEvent)
{
    ShowCombinedEvent();
    m_pCard->OnUpdateFaceArmAlarmInfo(Face("B", {}));
    ASSERT_EQ(Text("lbComEventTitile"), "Event B");

    // The card of a third alarm has no name of its own, so the title stays as it was.
    AlarmSubRecord_t stuCombination;
    stuCombination.bCombined = true;
    for (const char* szCode : {"A", "B", "C"})
        stuCombination.alarmConfigurations.emplace_back().combinationAlarmCode = szCode;
    m_pCard->Clear();
    m_pCard->SetCombinationAlarmInfo(stuCombination);
    m_pCard->OnUpdateFaceArmAlarmInfo(Face("C", {}));
    EXPECT_EQ(Text("lbComEventTitile"), "Event B");
    m_pCard->OnUpdateFaceArmAlarmInfo(Face("A", {}));
    EXPECT_EQ(Text("lbComEventTitile"), "hidden");
}

// The second map shows where the second alarm happened, whichever site the event came from.
TEST_F(AlarmCard, TheMapsOfACombinedEventShowItsFirstTwoAlarms)
{
    m_pCard->SetMapInterfaceSetManager(Facade());
    AlarmDetailInfo_t alarm;
    alarm.iSessionID = 987;
    alarm.stuCombination.bCombined = true;
    for (const char* szChannel : {"1000001$1$0$0", "1000002$1$0$0"})
        alarm.stuCombination.alarmConfigurations.emplace_back().sourceCode = szChannel;
    m_pCard->OnUpdateAlarmInfo(alarm);
    m_pCard->SetCombinationAlarmInfo(alarm.stuCombination);

    const auto shown = [this](const char* szPage) {
        const auto* pPage = m_pCard->findChild<QWidget*>(szPage);
        return pPage->findChild<QWidget*>("wgtNoMap")->isHidden() ? "map" : "placeholder";
    };
    m_pCard->UpdateAlarmMap(true, 0);
    m_pCard->UpdateAlarmMap(true, 1);
    EXPECT_STREQ(shown("pageMapA"), "placeholder");
    EXPECT_STREQ(shown("m_pageMapB"), "map");
    EXPECT_EQ(m_pCard->findChild<QStackedWidget*>("stackedWgt")->currentIndex(), 0);

    // Each combined event gets a second page of its own; a plain alarm has none, and then no arrows.
    const QPointer<QWidget> pFirstB = m_pCard->findChild<QWidget*>("m_pageMapB");
    m_pCard->OnUpdateAlarmInfo(alarm);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pFirstB);
    EXPECT_TRUE(m_pCard->findChild<QWidget*>("m_pageMapB"));
    m_pCard->OnUpdateAlarmInfo(AlarmDetailInfo_t{});
    EXPECT_FALSE(m_pCard->findChild<QWidget*>("m_pageMapB"));
    EXPECT_EQ(m_pCard->findChild<QStackedWidget*>("stackedWgt")->count(), 1);
    EXPECT_TRUE(m_pCard->findChild<QWidget*>("RightBtn")->isHidden());
    m_pCard->CloseMaps();
}

TEST_F(AlarmCard, TheArrowsFloatAtTheEdgesOfTheMapsAndGoWithTheCard)
{
    ShowCombinedEvent();
    m_pCard->SetMapVisible(true);
    const auto* pMaps = m_pCard->findChild<QStackedWidget*>("stackedWgt");
    auto* pLeft = m_pCard->findChild<QPushButton*>("LeftBtn");
    auto* pRight = m_pCard->findChild<QPushButton*>("RightBtn");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRight->isVisible(); }));
    EXPECT_TRUE(pRight->isWindow());
    EXPECT_TRUE(pRight->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(pRight->pos(), pMaps->mapToGlobal(QPoint(pMaps->width() - 31, 0)));
    EXPECT_FALSE(pLeft->isVisible());

    pRight->click();
    EXPECT_EQ(pMaps->currentIndex(), 1);
    EXPECT_TRUE(pLeft->isVisible());
    EXPECT_FALSE(pRight->isVisible());
    EXPECT_EQ(pLeft->pos(), pMaps->mapToGlobal(QPoint(1, 0)));

    m_pCard->hide();
    EXPECT_FALSE(pLeft->isVisible());
    m_pCard->CloseMaps();
}

TEST_F(AlarmCard, AFaceWithoutAMaskGoesToTheStrangerCard)
{
    FaceArmAlarmInfo face = Face("A", {});
    face.iAlarmType = AlarmLogical::AlarmType::NoMask;
    m_pCard->OnUpdateFaceArmAlarmInfo(face);
    Settle();
    EXPECT_EQ(Text("labTip"), "No Mask");
    EXPECT_EQ(PageHeight(), 182);

    face.iAlarmType = AlarmLogical::AlarmType::Stranger;
    m_pCard->OnUpdateFaceArmAlarmInfo(face);
    Settle();
    EXPECT_EQ(Text("labTip"), "Stranger");
    m_pCard->RefreshExtendWidgets();
    EXPECT_EQ(PageHeight(), 182);
}

TEST_F(AlarmCard, AnOpenFaceCardGrowsWithItsCustomFields)
{
    CAlarmInfo wideCard;
    const struct
    {
        int iFields, iOneColumn, iTwoColumns;
    } cases[] = {{0, 960, 640}, {1, 960, 640}, {2, 1028, 640}, {3, 1096, 708}, {13, 1708, 980}};

    for (const auto& row : cases) {
        PersonDetailInfo person;
        person.vecCustomField.resize(row.iFields);
        for (CBaseAlarmInfo* pCard : std::initializer_list<CBaseAlarmInfo*>{m_pCard.get(), &wideCard}) {
            pCard->OnUpdateFaceArmAlarmInfo(Face("A", {}));
            pCard->SetPersonDetailInfo(person);
        }
        EXPECT_EQ(m_pCard->FindExtendWidget("A")->GetCardHeight(), row.iOneColumn);
        EXPECT_EQ(wideCard.FindExtendWidget("A")->GetCardHeight(), row.iTwoColumns);
    }
}

TEST_F(AlarmCard, ATrafficCardIsOfOneHeightWhateverItsRows)
{
    TrafficInfo traffic;
    traffic.strSpeed = "60";
    traffic.strDirection = "2";
    traffic.strVehicleTypeCode = "1";
    traffic.strBrandCode = "987654";
    traffic.strSectionName = traffic.strRestrictionName = "Quay";
    m_pCard->OnUpdateTrafficAlarmInfo(traffic);

    EXPECT_EQ(Text("lbDirection"), "W to E");
    EXPECT_EQ(Text("lbVehicleBrand"), "Unrecognized");
    EXPECT_EQ(PageHeight(), 440);
}

TEST_F(AlarmCard, TheColourSwatchTakesTheColourOfTheDictionary)
{
    Vicore::CDictionaryManager& dictionaries = Vicore::CDictionaryManager::Instance();
    dictionaries.Init();
    RemoteConfigLogical::DictionaryInfo stuBlue;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const Vicore::CDictionaryInfo* pDictionary = dictionaries.GetDictionaryInfo();
        return pDictionary && pDictionary->GetCarColorDictionaryByCode(5, stuBlue) == 0;
    }));

    VehicleArmAlarmWithDouPicInfo vehicle;
    vehicle.strAlarmId = "A";
    vehicle.strPlateNo = "CV1001";
    m_pCard->OnUpdateVehicleArmAlarmInfo(vehicle);
    VehicleAndOwnerInfo owner;
    owner.strPlateNo = "CV1001";
    owner.iColorCode = 5;
    m_pCard->SetVehicleAndOwnerInfo(owner);
    dictionaries.UnInit();

    EXPECT_EQ(Text("lbVehicleColor"), stuBlue.strName);
    const QImage swatch = m_pCard->findChild<QLabel*>("lbColorIcon")->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(swatch.isNull());
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2).name().toStdString(), stuBlue.strColor);

    // A colour that the camera could not tell leaves the last swatch.
    owner.iColorCode = VehicleAndOwnerInfo::UnrecognizedCode;
    m_pCard->SetVehicleAndOwnerInfo(owner);
    EXPECT_EQ(Text("lbVehicleColor"), "Unrecognized");
    EXPECT_EQ(m_pCard->findChild<QLabel*>("lbColorIcon")->pixmap(Qt::ReturnByValue).toImage(), swatch);
}

TEST_F(AlarmCard, ARuleCardListsTheChannelsAndFlagsTheExceptionalOnes)
{
    AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t rule;
    rule.strAlarmId = "A";
    rule.iThreshold = 0;
    rule.iStayCount = 12;
    rule.vecChannels = {{"Lobby", {"Queue", "Door"}, false}, {"Yard", {}, true}};
    m_pCard->OnUpdateAlarmRuleInfo(rule);

    EXPECT_EQ(Text("labelThreshold"), "0");
    EXPECT_EQ(Text("lableStayNum"), "12");
    const auto* pTable = m_pCard->findChild<QTreeView*>("tableView");
    ASSERT_NE(pTable, nullptr);
    const QAbstractItemModel* pModel = pTable->model();
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(pModel->index(0, 2).data().toString(), "Queue,Door");
    EXPECT_EQ(pModel->index(1, 1).data().toString(), "Yard");
    EXPECT_EQ(pModel->index(1, 2).data().toString(), "");
    EXPECT_FALSE(pTable->isColumnHidden(0));
    // The table draws the picture of an operation cell, with its tip.
    EXPECT_FALSE(pModel->index(0, 0).data(WYGUI::ItemRole::OperationRole).toBool());
    EXPECT_TRUE(pModel->index(1, 0).data(WYGUI::ItemRole::OperationRole).toBool());
    const auto picture = pModel->index(1, 0).data(WYGUI::ItemRole::Pixmap1Role).value<WYGUI::ItemPixmapValue>();
    EXPECT_FALSE(picture.value(WYGUI::ItemPixmapValue::Normal).value<QPixmap>().isNull());
    EXPECT_EQ(pModel->index(1, 0).data(WYGUI::ItemRole::Pixmap1TipRole).toString(), "Exception");

    // A second record of the alarm replaces the card.
    rule.vecChannels.pop_back();
    m_pCard->OnUpdateAlarmRuleInfo(rule);
    Settle();
    EXPECT_EQ(m_pCard->findChildren<QTreeView*>("tableView").size(), 1);
    EXPECT_TRUE(m_pCard->findChild<QTreeView*>("tableView")->isColumnHidden(0));
}

TEST_F(AlarmCard, ARuleCardLeavesThePageThatShows)
{
    VehicleArmAlarmWithDouPicInfo vehicle;
    vehicle.strAlarmId = "V";
    vehicle.strPlateNo = "CV1001";
    m_pCard->OnUpdateVehicleArmAlarmInfo(vehicle);
    AlarmLogical::AlarmCustomStayPesrsonRlueInfo_t rule;
    rule.strAlarmId = "R";
    m_pCard->OnUpdateAlarmRuleInfo(rule);

    const auto* pStack = m_pCard->findChild<CAlarmExtendInfo*>()->findChild<QStackedWidget*>("stackedWidget");
    ASSERT_NE(pStack, nullptr);
    ASSERT_EQ(pStack->count(), 2);
    const QPointer<QWidget> pFirstRule = pStack->widget(1);
    EXPECT_NE(qobject_cast<CAlarmRuleInfo*>(pFirstRule), nullptr);
    EXPECT_NE(qobject_cast<CVehicleInfo*>(pStack->currentWidget()), nullptr);

    // A second record of the same rule takes a new card at the end; the first goes.
    m_pCard->OnUpdateAlarmRuleInfo(rule);
    EXPECT_FALSE(pFirstRule);
    ASSERT_EQ(pStack->count(), 2);
    EXPECT_NE(qobject_cast<CAlarmRuleInfo*>(pStack->widget(1)), nullptr);
    EXPECT_NE(qobject_cast<CVehicleInfo*>(pStack->currentWidget()), nullptr);
}

TEST(EntranceCard, DurationsShowTheirTwoLargestUnits)
{
    const std::pair<int, std::string> cases[] = {
        {59, "--"}, {3599, "59min"}, {3600, "1 hr 0 min"}, {7500, "2 hr 5 min"}, {90000, "1 day(s) 1 hr"}};
    for (const auto& [iSeconds, strText] : cases)
        EXPECT_EQ(CEntranceInfo::FormatDuration(iSeconds).toStdString(), strText);
    EXPECT_EQ(CEntranceInfo::FormatEntranceTime(0), "--");
    EXPECT_EQ(CEntranceInfo::FormatEntranceTime(-5), "--");
    EXPECT_NE(CEntranceInfo::FormatEntranceTime(1700000000), "--");
}

TEST(CustomCard, NamesWhatTheDataCarriesAndAsksForTheRoomOfItsRows)
{
    EXPECT_EQ(CCustomExtendInfo::GetAnimalTypeName("cat"), "Unknown");
    EXPECT_EQ(CCustomExtendInfo::GetObjectDetectionTypeName("Electricbike"), "Motorcycle/Moped");
    EXPECT_EQ(CCustomExtendInfo::GetObjectDetectionTypeName("Luggage"), "Suitcase");
    for (int iCode : {0, 7, -1})
        EXPECT_EQ(CCustomExtendInfo::GetClassRoomBehaviorName(iCode), "--") << iCode;
    for (int iCode : {11, 14})
        EXPECT_EQ(CCustomExtendInfo::GetExaminationBehaviorName(iCode), "--") << iCode;
    EXPECT_EQ(CCustomExtendInfo::GetExaminationBehaviorName(10), "Standing Up");

    CCustomExtendInfo animal;
    animal.SetAnimalTypeRow("Cat");
    animal.SetRuleRow("Yard");
    EXPECT_EQ(ShownText(animal, "lbInfoTitle_1"), "Animal Type");
    EXPECT_EQ(ShownText(animal, "lbInfoText_1"), "Cat");
    EXPECT_EQ(ShownText(animal, "lbInfoTitle_2"), "Rule");
    EXPECT_EQ(ShownText(animal, "lbInfoText_2"), "Yard");
    EXPECT_EQ(animal.GetCardHeight(), 106);

    CCustomExtendInfo threshold;
    threshold.SetThresholdRow({});
    EXPECT_EQ(ShownText(threshold, "lbInfoText_1"), "--");
    EXPECT_EQ(ShownText(threshold, "lbInfoText_2"), "hidden");
    EXPECT_EQ(threshold.GetCardHeight(), 48);
}

TEST(UserBehaviorCard, FallsBackForWhatTheAlarmLeftOut)
{
    const struct
    {
        int iClient;
        const char *szClient, *szAddress, *szIp, *szGroup, *szShownGroup;
    } cases[] = {{1, "Web Client", "10.0.0.7", "10.0.0.7", "Guards", "Guards"},
                 {3, "", "", "--", "", "Ungrouped"},
                 {-1, "", "", "--", "", "Ungrouped"}};
    for (const auto& row : cases) {
        UserBehaviorInfo info;
        info.iClientType = UserClient_e(row.iClient);
        info.strIpAddress = row.szAddress;
        info.strUserGroup = row.szGroup;
        CUserBehaviorInfo card;
        card.SetUserBehaviorInfo(info);
        EXPECT_EQ(ShownText(card, "lbClientTitle"), "Client Type");
        EXPECT_EQ(ShownText(card, "lbClientText"), row.szClient);
        EXPECT_EQ(card.findChild<QLabel*>("lbClientText")->toolTip().toStdString(), row.szClient);
        EXPECT_EQ(ShownText(card, "lbIPText"), row.szIp);
        EXPECT_EQ(ShownText(card, "lbBelongsGroupText"), row.szShownGroup);
        EXPECT_EQ(card.GetCardHeight(), 200);
    }
}

TEST(EntranceCard, ItsHeightFollowsThePlaceTheAlarmAndTheOwnerSection)
{
    using AlarmLogical::ParkingRecord_e;
    const struct
    {
        ParkingRecord_e ePlace;
        int iAlarmType;
        bool bSingleColumn;
        int iHeight;
    } cases[] = {
        {ParkingRecord_e::Entrance, 10701, true, 440},   {ParkingRecord_e::Entrance, 10701, false, 304},
        {ParkingRecord_e::Entrance, 10703, true, 372},   {ParkingRecord_e::Entrance, 10702, true, 576},
        {ParkingRecord_e::Entrance, 10702, false, 372},  {ParkingRecord_e::Space, 10706, false, 304},
        {ParkingRecord_e::EmptySpace, 10704, true, 184}, {ParkingRecord_e::EmptySpace, 10705, false, 116},
    };
    for (const auto& row : cases) {
        CEntranceInfo card;
        card.SetSingleColumn(row.bSingleColumn);
        EntranceAlarmInfoParam record;
        record.iRecordType = row.ePlace;
        record.iAlarmType = row.iAlarmType;
        card.SetEntranceAlarmInfo(record);
        EXPECT_EQ(card.GetCardHeight(), row.iHeight) << row.iAlarmType << ' ' << row.bSingleColumn;
    }

    CEntranceInfo card;
    card.SetSingleColumn(false);
    EntranceAlarmInfoParam record;
    record.iRecordType = ParkingRecord_e::Entrance;
    record.iAlarmType = 10701;
    card.SetEntranceAlarmInfo(record);
    VehicleAndOwnerInfo owner;
    card.SetVehicleAndOwnerInfo(owner);
    card.SetVehicleAndOwnerInfo(owner);
    EXPECT_EQ(card.GetCardHeight(), 734);
    card.SetEntranceAlarmInfo(record);
    EXPECT_EQ(card.GetCardHeight(), 734);
    card.HideVehicleAndOwnerInfo();
    EXPECT_EQ(card.GetCardHeight(), 304);
}

TEST(VehicleCard, ItsHeightFollowsTheAlarmAndTheOwnerSection)
{
    const struct
    {
        bool bViolation;
        bool bSingleColumn;
        int iCompact;
        int iOpen;
    } cases[] = {{false, true, 132, 786}, {false, false, 132, 514}, {true, true, 100, 754}, {true, false, 100, 482}};
    for (const auto& row : cases) {
        CVehicleInfo card;
        card.SetVerticalLayout(row.bSingleColumn);
        if (row.bViolation)
            card.SetVehicleViolationAlarmInfo({});
        else
            card.SetVehicleArmAlarmInfo({});
        EXPECT_EQ(card.GetCardHeight(), row.iCompact);
        card.SetVehicleAndOwnerInfo({});
        EXPECT_EQ(card.GetCardHeight(), row.iOpen);
        card.RefreshLayout();
        EXPECT_EQ(card.GetCardHeight(), row.iCompact);
    }
}

TEST(DetailWindow, HoldsOneCardOfAKnownType)
{
    CEventInfoDetailWnd window;
    window.resize(300, 200);
    EXPECT_EQ(window.GetDetailHeight(), 200);
    EXPECT_EQ(window.CreateAlarmCard(2), -1);
    EXPECT_EQ(window.findChild<CBaseAlarmInfo*>(), nullptr);
    // Without a card the view stays its maker's.
    auto pView = std::make_unique<CCustomExtendInfo>();
    EXPECT_EQ(window.AddExtendView(pView.get()), -1);
    EXPECT_EQ(pView->parent(), nullptr);
    EXPECT_EQ(window.AddExtendView(nullptr), -1);
    EXPECT_EQ(window.CreateAlarmCard(AlarmCard_e::Detail), 0);
    const CBaseAlarmInfo* pCard = window.findChild<CBaseAlarmInfo*>();
    EXPECT_EQ(window.CreateAlarmCard(AlarmCard_e::RealTime), 0);
    EXPECT_EQ(window.findChildren<CBaseAlarmInfo*>(), QList<CBaseAlarmInfo*>{const_cast<CBaseAlarmInfo*>(pCard)});
}

TEST(HyperText, ThePointerIsAHandOnlyOverAnAddress)
{
    HyperTextEdit edit;
    edit.resize(400, 100);
    edit.setText("See https://example.com/plan. Then");
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));

    QTextCursor cursor(edit.document());
    const auto shapeAt = [&](int iPosition, int iOffset) {
        cursor.setPosition(iPosition);
        const QRect rect = edit.cursorRect(cursor);
        const QPoint point(rect.x() + iOffset, rect.center().y());
        QMouseEvent move(QEvent::MouseMove, point, edit.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &move);
        return edit.viewport()->cursor().shape();
    };
    const int iStart = 4, iEnd = 28;
    EXPECT_EQ(shapeAt(iStart, 1), Qt::PointingHandCursor);
    EXPECT_EQ(shapeAt(iStart, -2), Qt::ArrowCursor);
    EXPECT_EQ(shapeAt(iEnd, -2), Qt::PointingHandCursor);
    EXPECT_EQ(shapeAt(iEnd, 1), Qt::ArrowCursor);
}

TEST(HyperText, AnAddressEndsBeforeTheFullStop)
{
    const QString strLine = "See https://example.com/plan. Or file:///etc/passwd";
    EXPECT_EQ(HyperTextEdit::AddressAt(strLine, 28), "https://example.com/plan");
    EXPECT_EQ(HyperTextEdit::AddressAt(strLine, 40), "");
}

TEST(SimilarityBar, PaintsOnlyWhenItsValueChangesAndFillsItsShareOfTheInsideUnclamped)
{
    struct PaintCounter : QObject
    {
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            iPaints += pEvent->type() == QEvent::Paint;
            return false;
        }
        int iPaints = 0;
    } counter;

    CVerifaceCtrl bar;
    bar.resize(205, 20);
    bar.installEventFilter(&counter);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QTest::qWait(300);
    const int iSettled = counter.iPaints;
    QTest::qWait(300);
    EXPECT_EQ(counter.iPaints, iSettled);
    bar.SetSimilarity(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.iPaints > iSettled; }, 2000));
    EXPECT_EQ(bar.GetText(), "50%");

    // 197 inner pixels: at 50 percent the bar ends at 4 + 98; a negative share reaches left of its start.
    const auto isRed = [&](float fPercent, int x) {
        bar.SetSimilarity(fPercent);
        return bar.grab().toImage().pixelColor(x, 10).red() > 150;
    };
    EXPECT_TRUE(isRed(50, 100));
    EXPECT_FALSE(isRed(50, 106));
    EXPECT_TRUE(isRed(150, 180));
    EXPECT_TRUE(isRed(-10, 2));
    bar.SetSimilarity(87.5f);
    EXPECT_EQ(bar.GetText(), "87.5%");
}
