/*
 * Shows the record range dialog for real and checks its layout and its time fields. One test
 * measures captions against fields once the window is exposed, since widgets have no final
 * geometry before that. The other types over a time field key by key and then reads the range back
 * from the dialog.
 */
#include "facade/playback/RecordRangeDlg.h"
#include "widgets/Skin.h"

#include <QDateTime>
#include <QDateTimeEdit>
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
    // Both offers come before show, so the optional rows are laid out and measured too.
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
        // Matching rectangles say nothing about where the text sits inside the label, so its
        // alignment is checked as well.
        ASSERT_TRUE(pLabel && pLabel->alignment() & Qt::AlignVCenter) << iRow;
        // QRect::center rounds to whole pixels: with tops at 0, heights of 24 and 25 have centres
        // 11 and 12, hence the tolerance of 1.
        EXPECT_NEAR(pCaption->geometry().center().y(), pField->geometry().center().y(), 1)
            << pLabel->text().toStdString();
    }
}

// An operator selects all of a time field and types a whole date and time over it.
TEST(RecordRangeDlg, ATimeTypedOverTheFieldStandsAsTyped)
{
    WYGUI::ApplySkinToApplication();
    const auto at = [](const char* szTime) { return QDateTime::fromString(szTime, "yyyy-MM-dd HH:mm:ss"); };
    const struct
    {
        // The object name by which the field is found; it also decides below which end of the
        // range is compared.
        const char* szField;
        const char* szTyped;
    } Cases[] = {
        {"edtEnd", "2026-12-30 05:59:05"},
        {"edtEnd", "2026-12-30 00:01:00"},
        {"edtBegin", "2026-11-02 23:15:42"},
    };
    for (const auto& typing : Cases) {
        CRecordRangeDlg dialog("Cut Video", {at("2026-12-30 00:00:00").toSecsSinceEpoch(),
                                             at("2026-12-30 05:58:59").toSecsSinceEpoch()},
                               nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* pField = dialog.findChild<QDateTimeEdit*>(typing.szField);
        ASSERT_TRUE(pField);
        pField->setFocus();

        QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
        // The value is typed in the field's own display format, so each key fits the section it
        // lands in.
        QTest::keyClicks(pField, at(typing.szTyped).toString(pField->displayFormat()));
        // Tab leaves the field and so finishes the edit before the range is read.
        QTest::keyClick(pField, Qt::Key_Tab);
        const TimeSpan_t range = dialog.GetRange();
        EXPECT_EQ(std::string(typing.szField) == "edtEnd" ? range.tEnd : range.tBegin,
                  at(typing.szTyped).toSecsSinceEpoch())
            << typing.szTyped << " shows " << pField->text().toStdString();
    }
}
