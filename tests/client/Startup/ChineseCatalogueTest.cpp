#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

struct Asked_t
{
    const char* szContext;
    const char* szText;
};

// Classes declared after an enum with a fixed underlying type, which lupdate files without their namespace unless
// it reads the prepared copy of the sources, and table headers translated in another class's context.
constexpr Asked_t Asked[] = {
    {"MonitorUI::CPlayerWnd", "Go Back to Event Video"},
    {"WindowModule::CPreviewWnd", "Snapshot captured."},
    {"WindowModule::CPreviewWndToolBar", "Local Recording"},
    {"WindowModule::CBaseVideoControl", "Successfully Sent"},
    {"Corvane::QAlarmLinkVideoContent", "Event Time"},
    {"Corvane::QAlarmLinkVideoContent", "Linkage Control"},
    {"CAlarmLinkCtrlWidget", "Open All"},
    {"CAlarmLinkCtrlWidget", "Linked Action"},
};

} // namespace

TEST(ChineseCatalogue, AnswersInTheContextsTheClientAsksIn)
{
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QCoreApplication::applicationDirPath() + "/Language/Language_zh/Corvane_zh.qm"));
    for (const Asked_t& asked : Asked)
        EXPECT_FALSE(catalogue.translate(asked.szContext, asked.szText).isEmpty())
            << asked.szContext << ": " << asked.szText;
}
