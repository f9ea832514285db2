/*
 * Opens the search page through the page module with a request built from a snapshot, then reads
 * back its tab type, tab target and picture size. The fixture saves a 200 by 120 picture in a
 * temporary folder and keeps its path in a shared record, which Request turns into the text for a
 * chosen kind of search. The open page then gets two menu events, and only the one that names it
 * may change its state.
 */
#include "pages/search/SearchPage.h"
#include "MonitorUI/UI/FyndraSearch/FyndraControl.h"
#include "WindowModule/SnapSearchInfo.h"
#include "facade/UIPluginMessage.h"
#include "pages/frame/PageModule.h"
#include "support/FacadeTest.h"
#include "widgets/Skin.h"

#include <QTemporaryDir>

namespace {

class SearchPage : public CFacadeTest
{
protected:
    void SetUp() override
    {
        CFacadeTest::SetUp();
        WYGUI::ApplySkinToApplication();
        QImage picture(200, 120, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        m_info.strCutPath = m_folder.filePath("cut.jpg");
        ASSERT_TRUE(picture.save(m_info.strCutPath));
        m_info.tmCapture = 1706688309;
    }

    void TearDown() override
    {
        // The page module goes first, while the facade is still attached; the base class detaches
        // it next.
        m_pModule.reset();
        CFacadeTest::TearDown();
    }

    QString Request(const char* szPage)
    {
        m_info.strPage = szPage;
        return MonitorUI::CFyndraControl::BuildSearchRequest(m_info, UserManager()->GetSessionId(), {});
    }

    QTemporaryDir m_folder;
    WindowModule::SnapSearchInfo_t m_info;
    std::unique_ptr<Pages::CPageModule> m_pModule;
};

TEST_F(SearchPage, ShowsThePictureAndTheKindOfSearchItWasOpenedWithAndLaterGiven)
{
    m_pModule = Pages::CPageModule::Create("SearchCenter", Facade());
    ASSERT_TRUE(m_pModule);
    // The shell hands a new page the members of the request without their braces.
    const QString strFirst = Request(WindowModule::SearchPage::Vehicle).trimmed();
    // The text was trimmed so that its outermost characters are the braces: mid(1) drops the
    // opening one and chopped(1) the closing one.
    auto* pPage = qobject_cast<Pages::CSearchPage*>(
        m_pModule->CreateWidget(nullptr, "SearchCenter", "explorer", strFirst.mid(1).chopped(1)));
    ASSERT_TRUE(pPage);
    EXPECT_EQ(pPage->GetTabTypeName(), "2");
    EXPECT_EQ(pPage->GetTabTargetName(), "1");
    EXPECT_EQ(pPage->GetPictureSize(), QSize(200, 120));

    // Once open, it hears the relayed bus event.
    pPage->OnEvent(Vicore::PluginEvent::SwitchMenu,
                   QStringList({"004003001", "SearchCenter", "SearchCenter", "explorer"}),
                   Request(WindowModule::SearchPage::Body));
    EXPECT_EQ(pPage->GetTabTypeName(), "1");
    EXPECT_EQ(pPage->GetTabTargetName(), "2");
    // This event names EventCenter, so its vehicle request must leave the tab type at the 1 that
    // the body request set; had the page taken it, the type would be 2 again.
    pPage->OnEvent(Vicore::PluginEvent::SwitchMenu, QStringList({"004002001", "EventCenter", "EventCenter", "x"}),
                   Request(WindowModule::SearchPage::Vehicle));
    EXPECT_EQ(pPage->GetTabTypeName(), "1");
}

} // namespace
