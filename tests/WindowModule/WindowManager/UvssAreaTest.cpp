/*
 * Drives an under-vehicle scan window through its window area: opening it on a channel, showing a
 * picture or the placeholder, showing the bars under the cursor and fetching the picture of a
 * scan. The tests open the window through the manager, then read the window itself or the events
 * that the area recorded in controlEvents. Scans and fetched pictures arrive later than the call
 * that causes them, so the tests poll with Eventually before they take an event apart.
 */
#include "AreaTest.h"

#include "WindowModule/BottomBar/PreviewWndBottomBar.h"
#include "WindowModule/UVSS/UVSSControl.h"
#include "WindowModule/UVSS/UVSSWnd.h"

#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace WindowModule;

namespace {

class UvssArea : public CAreaTest
{
protected:
    // A channel that does not exist opens with Ok and a session above 0 as well, so these checks
    // hold for it too. They are EXPECT because ASSERT needs a function that returns void; the cast
    // relies on the open having put a CUVSSWnd at the index.
    CUVSSWnd& Open(int iWndIndex, const char* szChannelId = Sample::Scanner)
    {
        SiteChannelInfo_t channel{szChannelId};
        EXPECT_EQ(Area().OpenUVSSWndAt(iWndIndex, channel), WndResult_Ok);
        EXPECT_GT(channel.iSessionID, 0);
        return *qobject_cast<CUVSSWnd*>(Area().GetWnd(iWndIndex));
    }

    CUVSSControl& Control() { return *Area().FindAreaControl<CUVSSControl>(); }

    // Picks the events of one kind in the order they came. Entry 1 of a record is the kind and the
    // payload starts at entry 2, so {x, kind, a, b} gives {a, b}.
    QVariantList ControlEvents(Control_GeneralEvent_e eEvent) const
    {
        QVariantList events;
        for (const QVariantList& event : pArea->controlEvents) {
            // The explicit QVariant keeps each payload one element; streaming the bare list would
            // append its items one by one.
            if (event[1].toInt() == eEvent)
                events << QVariant(event.mid(2));
        }
        return events;
    }

    QString WritePicture(const QString& strName, const QSize& size)
    {
        const QString strPath = m_folder.filePath(strName);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        EXPECT_TRUE(image.save(strPath, "JPG"));
        return strPath;
    }

    QTemporaryDir m_folder;
};

TEST_F(UvssArea, TheWindowShowsTheScanOrElseThePlaceholder)
{
    CUVSSWnd& wnd = Open(1);
    EXPECT_EQ(Area().GetWndType(1), WndType_UVSS);
    // Opening the same channel at the same index again hands back the same window rather than a
    // new one.
    EXPECT_EQ(&wnd, &Open(1));
    EXPECT_EQ(wnd.GetChannelId(), Sample::Scanner);
    EXPECT_EQ(wnd.GetPicturePath(), CUVSSWnd::PlaceholderPath());

    const QString strScan = WritePicture("scan.jpg", {800, 400});
    wnd.ShowScanPicture(strScan);
    EXPECT_EQ(wnd.GetPicturePath(), strScan);
    wnd.resize(300, 300);
    EXPECT_EQ(wnd.GetPicturePath(), strScan);

    // A broken file shows the placeholder, and a resize does not bring the earlier vehicle back.
    const QString strBroken = m_folder.filePath("broken.jpg");
    // Closed before it is shown, so that the bytes are on disk when the window reads the file.
    QFile broken(strBroken);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
    broken.close();
    wnd.ShowScanPicture(strBroken);
    EXPECT_EQ(wnd.GetPicturePath(), CUVSSWnd::PlaceholderPath());
    wnd.resize(400, 300);
    EXPECT_EQ(wnd.GetPicturePath(), CUVSSWnd::PlaceholderPath());
}

TEST_F(UvssArea, TheBarsShowUnderTheCursorAndHideWhenItLeaves)
{
    CUVSSWnd& wnd = Open(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Contain()));
    // Where the channel combo appears: showing it under the cursor enters the window once more.
    QCursor::setPos(wnd.mapToGlobal(QPoint(wnd.width() - 40, wnd.height() - 10)));
    ASSERT_TRUE(Eventually([&] { return wnd.AreBarsShown(); }));
    // Time for the second enter event to arrive: the bars must not flicker away because of it.
    QTest::qWait(300);
    EXPECT_TRUE(wnd.AreBarsShown());
    // The chooser keeps its width and gives a name too long for it whole as its tool tip.
    auto* pChooser = wnd.findChild<QComboBox*>("BTN_LINKCHANNEL");
    ASSERT_TRUE(pChooser && pChooser->isVisible());
    EXPECT_EQ(pChooser->currentText(), "Under-Vehicle Scanner");
    pChooser->repaint();
    EXPECT_EQ(pChooser->width(), 154);
    EXPECT_TRUE(pChooser->toolTip().contains("Under-Vehicle Scanner")) << pChooser->toolTip().toStdString();

    // This point, 10 pixels in from the far corner of the area, has to lie outside window 0 for
    // the cursor to leave it.
    QCursor::setPos(Contain().mapToGlobal(QPoint(Contain().width() - 10, Contain().height() - 10)));
    EXPECT_TRUE(Eventually([&] { return !wnd.AreBarsShown(); }));
}

TEST_F(UvssArea, AChannelThatIsNotThereLeavesOnlyATip)
{
    CUVSSWnd& wnd = Open(0, "1000099$15$0$0");
    EXPECT_EQ(wnd.GetWndTip(),
              "The corresponding resource could not be found or you do not have permission to access the resource.");
    EXPECT_EQ(Control().IsChannelMissing(Sample::Scanner), 0);
    // An empty id does not count as a missing channel either.
    EXPECT_EQ(Control().IsChannelMissing(""), 0);

    // The same window given a scanner that is there starts afresh, with its bars.
    EXPECT_EQ(&Open(0), &wnd);
    EXPECT_TRUE(wnd.GetWndTip().isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Contain()));
    QCursor::setPos(wnd.mapToGlobal(wnd.rect().center()));
    EXPECT_TRUE(Eventually([&] { return wnd.findChild<CPreviewWndBottomBar*>() && wnd.AreBarsShown(); }));
}

TEST_F(UvssArea, AScanIsAnnouncedAndItsPictureFetched)
{
    Open(0);
    Admin({"scan", "AB123"});
    ASSERT_TRUE(Eventually([&] { return !ControlEvents(CtrlEvent_UvssScan).isEmpty(); }));
    // The first event, then its payload as a list, then the scan record as the first item of that
    // payload.
    const auto scan =
        ControlEvents(CtrlEvent_UvssScan).first().toList().first().value<ANPRMonitorLogical::UVSSCarBottomScanInfo_t>();
    EXPECT_EQ(scan.strPlateNo, "AB123");
    EXPECT_EQ(scan.strChannelId, Sample::Scanner);

    // With no address there is nothing to fetch: the answer is Ready and the path argument keeps
    // its old value.
    QString strPath = "untouched";
    EXPECT_EQ(Control().LoadScanPicture(Sample::Scanner, {}, strPath), CUVSSControl::Load_Ready);
    EXPECT_EQ(strPath, "untouched");
    ASSERT_EQ(Control().LoadScanPicture(Sample::Scanner, QString::fromStdString(scan.strPictureUrl), strPath),
              CUVSSControl::Load_Pending);
    // The result of a pending load comes as an event that carries the channel and the path of the
    // stored file.
    ASSERT_TRUE(Eventually([&] { return !ControlEvents(CtrlEvent_UvssPictureReady).isEmpty(); }));
    const QVariantList ready = ControlEvents(CtrlEvent_UvssPictureReady).first().toList();
    EXPECT_EQ(ready[0].toString(), Sample::Scanner);
    EXPECT_FALSE(QImage(ready[1].toString()).isNull());

    // Now it is cached, and comes at once.
    EXPECT_EQ(Control().LoadScanPicture(Sample::Scanner, QString::fromStdString(scan.strPictureUrl), strPath),
              CUVSSControl::Load_Ready);
    EXPECT_EQ(strPath, ready[1].toString());

    // A copy that was cut short is fetched again, although its header still reads.
    QFile cached(strPath);
    ASSERT_TRUE(cached.open(QIODevice::ReadWrite));
    ASSERT_TRUE(cached.resize(64));
    cached.close();
    // A pending load leaves the path argument alone, which still names the shortened file here.
    const QString strKept = strPath;
    EXPECT_EQ(Control().LoadScanPicture(Sample::Scanner, QString::fromStdString(scan.strPictureUrl), strPath),
              CUVSSControl::Load_Pending);
    EXPECT_EQ(strPath, strKept);
    // The event of the first fetch stays in the record, so the second fetch shows as a count of 2
    // and is the last entry.
    ASSERT_TRUE(Eventually([&] { return ControlEvents(CtrlEvent_UvssPictureReady).size() == 2; }));
    EXPECT_FALSE(QImage(ControlEvents(CtrlEvent_UvssPictureReady).last().toList()[1].toString()).isNull());
}

} // namespace
