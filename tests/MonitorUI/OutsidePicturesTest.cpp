/*
 * Passes the same two files, one with a huge header and one claiming 16 by 16 pixels, through four
 * readers in turn: the card label, the search request, the frame cutter and the thumbnail viewer.
 * Each reader refuses in its own way, so the checks look for false, an empty string, a failure
 * code or an empty rectangle. Every refusal is paired with an accepted small file, so a reader
 * that refuses everything fails as well.
 */
#include "support/OutsidePictures.h"
#include "MonitorUI/UI/EventInfoView/Cards/CardWidgets.h"
#include "MonitorUI/UI/EventInfoView/Private/PicWnd.h"
#include "MonitorUI/UI/EventInfoView/Private/SearchRequest.h"
#include "MonitorUI/UI/EventInfoView/ThumbViewer.h"
#include "MonitorUI/UI/FyndraSearch/FrameMatting.h"
#include "WindowModule/SnapSearchInfo.h"
#include "base/Json.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace MonitorUI;

/// Each reader of a picture that a device or the server sent is given one whose header claims more pixels than a
/// camera takes, and one of a camera's size; only the second is decoded.
TEST(OutsidePictures, NoReaderDecodesAHeaderThatClaimsMoreThanACameraTakes)
{
    QTemporaryDir folder;
    const QString strHuge = folder.filePath("huge.jpg");
    const QString strSmall = folder.filePath("small.jpg");
    ASSERT_TRUE(OutsidePictures::Write(strHuge, OutsidePictures::HugeJpeg()));
    ASSERT_TRUE(OutsidePictures::Write(strSmall, OutsidePictures::JpegClaiming({16, 16})));

    QLabel card;
    card.setFixedSize(40, 40);
    EXPECT_FALSE(ShowPicture(&card, strHuge));
    EXPECT_TRUE(ShowPicture(&card, strSmall));

    // Builds the request text and reads the picture back out of it, so nothing has to be sent; an
    // empty imageData means the picture was left out.
    const auto sentPicture = [](const QString& strPath) {
        WindowModule::SnapSearchInfo_t stuRequest;
        stuRequest.strCutPath = strPath;
        return korm::ParseJson(SearchRequest::MakeQueryJson(stuRequest, 0))["extentData"]["query"]["imageData"];
    };
    EXPECT_EQ(sentPicture(strHuge).asString(), "");
    EXPECT_NE(sentPicture(strSmall).asString(), "");

    const QRect eighth(0, 0, 8, 8);
    EXPECT_EQ(CFrameMatting::CutAndSaveImage({strHuge, folder.filePath("cut1.jpg"), eighth, 0}), CutResult_Failed);
    EXPECT_EQ(CFrameMatting::CutAndSaveImage({strSmall, folder.filePath("cut2.jpg"), eighth, 0}), CutResult_Saved);
    EXPECT_EQ(CFrameMatting::SaveMattingPicture(eighth, {0, 0, 16, 16}, strHuge), "");
    EXPECT_NE(CFrameMatting::SaveMattingPicture(eighth, {0, 0, 16, 16}, strSmall), "");

    CThumbViewer viewer;
    viewer.resize(640, 480);
    const auto* pShown = viewer.findChild<CPicWnd*>();
    ASSERT_TRUE(pShown);
    // The huge file goes first, while the viewer has shown nothing, so no earlier picture can fill
    // the rectangle.
    viewer.SetLocalPicture(strHuge);
    EXPECT_TRUE(pShown->GetPictureRect().isEmpty());
    viewer.SetLocalPicture(strSmall);
    EXPECT_FALSE(pShown->GetPictureRect().isEmpty());
}
