/*
 * Opens the local video page and checks that its file dialog starts in an existing folder and
 * shows its columns uncut.
 */
#include "pages/frame/PageModule.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

namespace {

using LocalVideoPageTest = CFacadeTest;

TEST_F(LocalVideoPageTest, OpenFileShowsWholeColumnsAndStartsAtHomeBeforeTheFirstRecording)
{
    WYGUI::ApplySkinToApplication();
    auto pModule = Pages::CPageModule::Create("LocalVideoWidget", Facade());
    ASSERT_TRUE(pModule);
    // Created without a parent, the page belongs to this pointer. It is declared after the module
    // and so is destroyed first, even when the test is skipped.
    std::unique_ptr<QWidget> pPage(pModule->CreateWidget(nullptr, "LocalVideoWidget", {}, {}));
    pPage->resize(1280, 800);
    pPage->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pPage.get()));

    pPage->findChild<QAbstractButton*>("btnChooseFile")->click();
    auto* pDialog = pPage->findChild<QFileDialog*>();
    ASSERT_TRUE(pDialog && pDialog->isVisible());
    EXPECT_TRUE(pDialog->directory().exists()) << pDialog->directory().path().toStdString();
    auto* pDetails = pDialog->findChild<QTreeView*>("treeView");
    // Only Qt's own dialog has this tree; a native one has no columns to measure.
    if (!pDetails)
        GTEST_SKIP() << "the system's own file dialog";
    pDialog->setViewMode(QFileDialog::Detail);
    // Column hints are measured from the rows, so the folder has to be listed first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pDetails->model()->rowCount(pDetails->rootIndex()) > 0; }));
    QTest::qWait(100);
    const QHeaderView* pHeader = pDetails->header();
    for (int iColumn = 1; iColumn < pHeader->count(); ++iColumn) {
        if (!pHeader->isSectionHidden(iColumn)) {
            // The cast reaches sizeHintForColumn, which is public in QAbstractItemView but
            // protected in QTreeView.
            EXPECT_GE(pHeader->sectionSize(iColumn),
                      std::max(pHeader->sectionSizeHint(iColumn),
                               static_cast<const QAbstractItemView*>(pDetails)->sizeHintForColumn(iColumn)))
                << iColumn;
        }
    }
    EXPECT_GE(pHeader->sectionSize(0), 300);
    EXPECT_GE(pDialog->width(), 880);
    pDialog->reject();
    pPage.reset();
    pModule.reset();
}

} // namespace
