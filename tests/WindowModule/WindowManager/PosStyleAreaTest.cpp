#include "AreaTest.h"

#include "WindowModule/POS/POSControl.h"
#include "WindowModule/POS/PosStyle.h"
#include "api/user/UserManager.h"
#include "base/video/ReceiptBoard.h"
#include "facade/LocalIniFile.h"

#include <QComboBox>
#include <QSlider>

using namespace WindowModule;

namespace {

class PosStyleArea : public CAreaTest
{
protected:
    void SetUp() override
    {
        for (const auto& [szSection, szKey] : {std::pair{"POSOverlapPattern", "OverlapPattern"},
                                               {"POSVideoOverlapText", "FontSize"},
                                               {"POSVideoOverlapText", "Red"},
                                               {"POSVideoOverlapText", "Green"},
                                               {"POSVideoOverlapText", "blue"}})
            Vicore::CLocalIniFile::RemoveValue(szSection, szKey, "Localcfg.ini");
        CAreaTest::SetUp();
    }

    CPOSVideoOverlapConfigCtrl& OpenDialog()
    {
        Area().OnWndGeneralEvent(0, WndEvent_SetPosStyle, {}, {});
        CPOSVideoOverlapConfigCtrl* pDialog = Pos().GetStyleDialog();
        EXPECT_TRUE(pDialog && pDialog->isVisible());
        return *pDialog;
    }

    CPOSControl& Pos() { return *Area().FindAreaControl<CPOSControl>(); }

    static QVariant Stored(const char* szSection, const char* szKey)
    {
        return Vicore::CLocalIniFile::ReadValue(szSection, szKey, "Localcfg.ini");
    }

    static Common::ReceiptStyle_t Drawn() { return Common::CReceiptBoard::Instance().Style(); }

    static void Choose(QComboBox* pBox, const QString& strText) { pBox->setCurrentIndex(pBox->findText(strText)); }
};

TEST_F(PosStyleArea, TheDialogOpensWithTheDefaults)
{
    CPOSVideoOverlapConfigCtrl& dialog = OpenDialog();
    EXPECT_EQ(dialog.windowTitle(), "POS Style Settings");
    EXPECT_EQ(dialog.GetPatternBox()->currentText(), "Page Turning");
    EXPECT_EQ(dialog.GetOverlapPattern(), 0);
    EXPECT_EQ(dialog.GetFontSizeBox()->currentText(), "Small");
    EXPECT_EQ(dialog.findChild<QSlider*>("BackgroundTransparency")->value(), 5);
    EXPECT_EQ(dialog.GetColorBox()->currentText(), "White");
    const QSize area = dialog.GetDisplayArea()->size();
    EXPECT_EQ(dialog.GetScene()->pos(), QPoint(area.width() * 4 / 100, area.height() * 4 / 100));

    // OK without a change stores the defaults; the pattern stays 0 until one is chosen.
    emit dialog.SignalOkButtonClicked();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Stored("POSOverlapPattern", "OverlapPattern").toInt(), 0);
    EXPECT_EQ(Stored("POSOverlapTime", "OverlapDuration").toInt(), 5);
    EXPECT_EQ(Stored("POSVideoOverlapText", "blue").toInt(), 255);
    EXPECT_EQ(Stored("POSVideoOverlapPOSTION", "Bottom").toInt(), 38);
}

TEST_F(PosStyleArea, ReceiptsFollowTheDialogAndOnlyOkKeepsIt)
{
    CPOSVideoOverlapConfigCtrl& dialog = OpenDialog();
    Choose(dialog.GetColorBox(), "Red");
    Choose(dialog.GetFontSizeBox(), "Large");
    EXPECT_EQ(Drawn().colour, QColor(255, 0, 0));
    EXPECT_EQ(Drawn().fontSize, 3);
    emit dialog.SignalCancelButtonClicked();
    EXPECT_TRUE(Stored("POSVideoOverlapText", "FontSize").isNull());
    EXPECT_EQ(Drawn().colour, QColor(255, 255, 255));
    EXPECT_EQ(Drawn().fontSize, 1);

    OpenDialog();
    EXPECT_EQ(dialog.GetFontSizeBox()->currentText(), "Small");
    Choose(dialog.GetColorBox(), "Red");
    Choose(dialog.GetFontSizeBox(), "Large");
    Choose(dialog.GetPatternBox(), "Rolling");
    emit dialog.SignalOkButtonClicked();
    EXPECT_EQ(Stored("POSVideoOverlapText", "FontSize").toInt(), 3);
    EXPECT_EQ(Stored("POSVideoOverlapText", "Red").toInt(), 255);
    EXPECT_EQ(Stored("POSVideoOverlapText", "Green").toInt(), 0);
    EXPECT_EQ(Stored("POSOverlapPattern", "OverlapPattern").toInt(), 2);
    EXPECT_FALSE(Drawn().turnPages);
}

// The dialog is opened again for each stored colour, and OK saves the entry that its list shows.
TEST_F(PosStyleArea, OkSavesTheColourThatTheListShows)
{
    const struct
    {
        QColor stored;
        QString strShown;
        QColor saved;
    } cases[] = {
        {{10, 20, 30}, "White", {255, 255, 255}}, // not in the list, which shows its first entry
        {{255, 130, 0}, "Orange", {255, 130, 0}},
        {{10, 20, 30}, "Orange", {255, 130, 0}}, // the list keeps what it showed last
    };
    for (const auto& [stored, strShown, saved] : cases) {
        Vicore::CLocalIniFile::WriteValue("POSVideoOverlapText", "Red", stored.red(), "Localcfg.ini");
        Vicore::CLocalIniFile::WriteValue("POSVideoOverlapText", "Green", stored.green(), "Localcfg.ini");
        Vicore::CLocalIniFile::WriteValue("POSVideoOverlapText", "blue", stored.blue(), "Localcfg.ini");
        CPOSVideoOverlapConfigCtrl& dialog = OpenDialog();
        EXPECT_EQ(dialog.GetColorBox()->currentText(), strShown);
        EXPECT_EQ(Drawn().colour, stored) << strShown.toStdString();
        emit dialog.SignalOkButtonClicked();
        const QColor written(Stored("POSVideoOverlapText", "Red").toInt(),
                             Stored("POSVideoOverlapText", "Green").toInt(),
                             Stored("POSVideoOverlapText", "blue").toInt());
        EXPECT_EQ(written, saved) << strShown.toStdString();
        EXPECT_EQ(Drawn().colour, saved) << strShown.toStdString();
    }
}

TEST_F(PosStyleArea, TheBoxStaysInsideItsAreaInWholePercents)
{
    const QSize area(400, 200);
    EXPECT_EQ(PercentToPixels(QRect(QPoint(4, 4), QPoint(24, 38)), area), QRect(QPoint(16, 8), QPoint(96, 76)));
    EXPECT_EQ(ClampBoxPosition({390, -5}, {214, 120}, area), QPoint(186, 0));
    // Dragged to the far right, the box's last column is not a whole 100 %.
    const QRect right(QPoint(186, 0), QSize(214, 120));
    EXPECT_EQ(PixelsToPercent(right, area), QRect(QPoint(46, 0), QPoint(99, 59)));
}

TEST_F(PosStyleArea, ATillWhoseCamerasChangeIsAnnounced)
{
    QSignalSpy events(&Pos(), &CWndControl::SignalControlGeneralEvent);
    Admin({"rename", "1000070", "Front Till"});
    ASSERT_TRUE(events.wait(NoticeTimeoutMs));
    EXPECT_EQ(events.first(), (QVariantList{NoWndIndex, QVariant::fromValue(CtrlEvent_PosLinkChanged), Sample::Pos,
                                            Facade()->GetUserManager()->GetSessionId()}));
    EXPECT_EQ(Area().GetLinkedChannels({Sample::Pos}), std::vector<std::string>{Sample::ShopTill});
    EXPECT_EQ(Pos().GetPosLinkChannels(Sample::Pos, -1), std::vector<std::string>{Sample::ShopTill});
}

} // namespace
