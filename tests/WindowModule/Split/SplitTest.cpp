#include "WindowModule/Split/CustomSplitButton.h"
#include "WindowModule/Split/CustomSplitDlg.h"
#include "WindowModule/Split/CustomSplitWidget.h"
#include "WindowModule/Split/SplitEdit.h"
#include "facade/QCommon.h"
#include "widgets/Skin.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace WindowModule;

namespace {

using Rects = std::vector<QRect>;

class Split : public testing::Test
{
protected:
    void SetUp() override
    {
        WYGUI::ApplySkinToApplication();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        QDir().mkpath(RMX::QCommon::GetLocalDataDirPath());
        QFile::remove(Path());
        QDir().rmdir(Path());
    }

    static QString Path() { return RMX::QCommon::GetLocalDataDirPath() + "/WndSplit.xml"; }

    static void SaveCustoms(const std::vector<WndSplitLayout_t>& layouts)
    {
        CWndSplitConfig store;
        store.GetCustomSplits() = layouts;
        ASSERT_TRUE(store.SaveCustomSplit());
    }

    static void Hover(QWidget* pWidget, const QPoint& point)
    {
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(pWidget, &move);
    }

    static void MergeTopWindows(QCustomSplitDlg* pDialog)
    {
        pDialog->show();
        auto* pCanvas = pDialog->findChild<QEditSplitControl*>("pEditSplitCtrl");
        const QPoint point(pCanvas->width() / 2, pCanvas->height() / 4);
        Hover(pCanvas, point);
        QTest::mouseClick(pCanvas, Qt::LeftButton, {}, point);
    }
};

} // namespace

TEST_F(Split, BuiltInLayoutsNeedNoFile)
{
    CWndSplitConfig store;
    EXPECT_FALSE(store.Load());
    for (int id = 0; id < int(NormalSplitCounts.size()); ++id) {
        EXPECT_TRUE(store.GetNormalSplit(id)->IsValid()) << id;
        EXPECT_EQ(store.GetNormalSplit(id)->count, NormalSplitCounts[id]);
    }
    EXPECT_EQ(store.GetNormalSplit(5)->Windows()[5], QRect(1, 1, 2, 2));
    EXPECT_FALSE(store.GetNormalSplit(12) || store.GetNormalSplit(-1));

    // The windows that span several cells; every other cell is a window of its own.
    const struct
    {
        const WndSplitLayout_t* pRead;
        WndSplitLayout_t expected;
    } shapes[] = {
        {store.GetNormalSplit(2),
         WndSplitLayout_t::Make(6, 6,
                                {{0, 0, 4, 4}, {4, 0, 2, 2}, {4, 2, 2, 2}, {0, 4, 2, 2}, {2, 4, 2, 2}, {4, 4, 2, 2}})},
        {store.GetNormalSplit(3), WndSplitLayout_t::Make(4, 4, {{0, 0, 3, 3}})},
        {store.GetNormalSplit(7), WndSplitLayout_t::Make(6, 6, {{0, 0, 3, 3}, {3, 0, 3, 3}})},
        {store.GetNormalSplit(10), WndSplitLayout_t::Make(8, 8)},
        {store.GetNormalSplit(CWndSplitConfig::VisualTrackSplitId), WndSplitLayout_t::Make(3, 4, {{1, 0, 2, 2}})},
        {&store.GetMainSplits()[0], WndSplitLayout_t::Make(2, 1)},
        {&store.GetMainSplits()[2], WndSplitLayout_t::Make(6, 6, {{0, 0, 3, 3}, {3, 0, 3, 6}, {0, 3, 3, 3}})},
        {&store.GetMainSplits()[3],
         WndSplitLayout_t::Make(6, 6, {{0, 0, 2, 3}, {2, 0, 2, 3}, {4, 0, 2, 3}, {0, 3, 6, 3}})},
        {&store.GetMainSplits()[4], WndSplitLayout_t::Make(6, 6, {{0, 0, 6, 3}, {0, 3, 3, 3}, {3, 3, 3, 3}})},
    };
    for (const auto& shape : shapes)
        EXPECT_EQ(*shape.pRead, shape.expected) << shape.expected.rows << "x" << shape.expected.cols;

    // The count an area asks its host for when it needs a window beyond its split.
    for (const auto& [iCount, iNext] : {std::pair{1, 4}, {9, 13}, {36, 64}, {64, 1}, {5, 1}, {0, 1}})
        EXPECT_EQ(NextNormalSplitCount(iCount), iNext) << iCount;
    // The split a host grows to, so that the window it needs is on the screen.
    for (const auto& [iWanted, iCount] :
         {std::pair{0, 1}, {1, 1}, {5, 6}, {6, 6}, {7, 8}, {37, 64}, {64, 64}, {65, 64}})
        EXPECT_EQ(NormalSplitCountFor(iWanted), iCount) << iWanted;
}

TEST_F(Split, MalformedAndSurplusLayoutsAreNotLoaded)
{
    const WndSplitLayout_t good = WndSplitLayout_t::Make(2, 3, {{0, 0, 2, 2}});
    std::vector layouts(17, good);
    layouts[0].cols = 0;
    layouts[1].count = 70;
    layouts[2].cells[0].x2 = 900;
    layouts[3].rows = 2000000000;
    layouts[4].cells[1] = {true, 1, 1, 0, 2, 1};
    SaveCustoms(layouts);

    EXPECT_EQ(CWndSplitConfig().GetCustomSplits(), std::vector(11, good));
}

TEST_F(Split, ReshapingClipsAndRelinksWindows)
{
    WndSplitLayout_t layout = WndSplitLayout_t::Make(3, 3, {{1, 1, 2, 2}});
    layout.RemoveLastColumn();
    EXPECT_EQ(layout, WndSplitLayout_t::Make(3, 2, {{1, 1, 1, 2}}));
    EXPECT_EQ(layout.cells[5].combine, 3);

    for (int i = 0; i < 10; ++i)
        layout.AddColumn(), layout.RemoveLastRow();
    EXPECT_EQ(layout, WndSplitLayout_t::Make(1, 8));
}

TEST_F(Split, ALineMergesWholeWindowsOrCutsAcrossOne)
{
    const WndSplitLayout_t layout = WndSplitLayout_t::Make(3, 3, {{0, 0, 2, 2}, {2, 1, 1, 2}});
    EXPECT_EQ(ToggleLine(layout, {true, 2, 0}).Windows(), Rects({{0, 0, 3, 3}}));
    EXPECT_EQ(ToggleLine(layout, {false, 1, 1}),
              WndSplitLayout_t::Make(3, 3, {{0, 0, 2, 1}, {0, 1, 2, 1}, {2, 1, 1, 2}}));

    EXPECT_FALSE(HitTestLine(layout, {300, 300}, {103, 97})->vertical);
    EXPECT_TRUE(HitTestLine(layout, {300, 300}, {105, 50})->vertical);
    EXPECT_FALSE(HitTestLine(layout, {300, 300}, {106, 50}));
}

TEST_F(Split, ASecondClickUndoesButNotAcrossAChangeOfShape)
{
    QEditSplitControl canvas(nullptr, SplitCanvas_Edit);
    canvas.resize(200, 200);
    canvas.SetSplitLayout(WndSplitLayout_t::Make(2, 2));
    const auto countAfterClick = [&] {
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, {100, 150});
        WndSplitLayout_t layout;
        canvas.GetSplitLayout(layout);
        return layout.count;
    };

    Hover(&canvas, {100, 150});
    EXPECT_EQ(countAfterClick(), 3);
    EXPECT_EQ(countAfterClick(), 4);
    canvas.RemoveRow();
    EXPECT_EQ(countAfterClick(), 2);
}

TEST_F(Split, ANewLayoutIsSavedChosenAndKnownTheNextTime)
{
    QWidget host;
    QCustomSplitWidget chooser({500, 500}, &host);
    QSignalSpy chosen(&chooser, &QCustomSplitWidget::sgnCustomSplitChanged);
    auto* pDialog = host.findChild<QCustomSplitDlg*>();

    pDialog->OnOK();
    EXPECT_EQ(chosen.takeLast(), QVariantList({1, SplitType_Normal}));

    for (int i = 0; i < 2; ++i) {
        MergeTopWindows(pDialog);
        pDialog->OnOK();
        EXPECT_EQ(chosen.takeLast(), QVariantList({0, SplitType_Custom}));
        pDialog->OnBtnCancelClicked();
    }
    const auto saved = CWndSplitConfig().GetCustomSplits();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Windows(), Rects({{0, 0, 6, 3}, {0, 3, 3, 3}, {3, 3, 3, 3}}));
}

TEST_F(Split, AFailedSaveChoosesNothing)
{
    QDir().mkpath(Path());
    QWidget host;
    QCustomSplitWidget chooser({}, &host);
    QSignalSpy chosen(&chooser, &QCustomSplitWidget::sgnCustomSplitChanged);
    auto* pDialog = host.findChild<QCustomSplitDlg*>();

    MergeTopWindows(pDialog);
    pDialog->OnOK();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(chooser.GetSplitConfig()->GetCustomSplits().empty());
    EXPECT_TRUE(pDialog->isVisible());
}

TEST_F(Split, TheChooserDeletesCustomLayoutsAndKeepsToItsLimit)
{
    SaveCustoms({WndSplitLayout_t::Make(1, 2), WndSplitLayout_t::Make(7, 7), WndSplitLayout_t::Make(1, 3)});
    QWidget host;
    QCustomSplitWidget chooser({500, 100}, &host, SplitLimit_Chooser);
    const auto closeMarks = chooser.findChildren<QPushButton*>("BTN_CLOSE_ON");

    EXPECT_EQ(chooser.pos(), QPoint(230, 130));
    EXPECT_TRUE(chooser.findChild<QWidget*>("splitButton_64")->isHidden());
    auto* pRows = host.findChild<QSpinBox*>("spinRow");
    pRows->setValue(7);
    EXPECT_EQ(pRows->value(), 6);
    WndSplitLayout_t edited;
    host.findChild<QEditSplitControl*>("pEditSplitCtrl")->GetSplitLayout(edited);
    EXPECT_EQ(edited.rows, 6);
    EXPECT_FALSE(closeMarks[1]->isEnabled());

    closeMarks[0]->click();
    EXPECT_EQ(CWndSplitConfig().GetCustomSplits().front().count, 49);
    EXPECT_EQ(chooser.findChildren<QPushButton*>("BTN_CLOSE_ON").size(), 2);
}

TEST_F(Split, ColoursAreReadForTheCurrentSkin)
{
    EXPECT_EQ(ParseColor("rgba80FF0000"), QColor(128, 255, 0, 0));
    EXPECT_EQ(ParseColor("00FF00"), QColor(0, 255, 0));
    EXPECT_EQ(ParseColor("TransparentColor").alpha(), 0);
    EXPECT_FALSE(ParseColor("").isValid());

    SplitBtnColors colors;
    EXPECT_EQ(ReadSplitColors("missing.xml", colors), WndResult_Failed);
    EXPECT_EQ(ReadSplitColors(ColorConfigPath(), colors), WndResult_Ok);
    EXPECT_TRUE(colors.tileSelectEnd.isValid());
}
