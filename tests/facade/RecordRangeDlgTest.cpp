#include "facade/playback/RecordRangeDlg.h"
#include "widgets/Skin.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace Vicore;

TEST(RecordRangeDlg, EachCaptionStandsOnTheMiddleOfItsField)
{
    WYGUI::ApplySkinToApplication();
    const qint64 tNow = QDateTime::currentSecsSinceEpoch();
    CRecordRangeDlg dialog("Download Video", {tNow - 3600, tNow}, nullptr);
    dialog.OfferFile();
    dialog.OfferStreams({VideoLogical::StreamType_e::Main, VideoLogical::StreamType_e::Sub});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    const auto* pForm = dialog.findChild<QFormLayout*>();
    ASSERT_TRUE(pForm);
    ASSERT_EQ(pForm->rowCount(), 5);
    for (int iRow = 0; iRow < pForm->rowCount(); ++iRow) {
        const QWidget* pCaption = pForm->itemAt(iRow, QFormLayout::LabelRole)->widget();
        const QWidget* pField = pForm->itemAt(iRow, QFormLayout::FieldRole)->widget();
        ASSERT_TRUE(pCaption && pField);
        const auto* pLabel = qobject_cast<const QLabel*>(pCaption);
        ASSERT_TRUE(pLabel && pLabel->alignment() & Qt::AlignVCenter) << iRow;
        EXPECT_NEAR(pCaption->geometry().center().y(), pField->geometry().center().y(), 1)
            << pLabel->text().toStdString();
    }
}
