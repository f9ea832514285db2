/*
 * Checks that a saved XML document loads back with its values, and that a path which is no regular
 * file fails with a telling status and leaves the document empty.
 */
#include "base/Xml.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korm;

TEST(Xml, ADocumentComesBackAsItWasSaved)
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath("layout.xml").toStdString();
    pugi::xml_document saved;
    saved.append_child("WndSplit").append_attribute("count") = 4;
    ASSERT_TRUE(SaveXml(saved, path));

    pugi::xml_document loaded;
    ASSERT_TRUE(LoadXml(loaded, path));
    EXPECT_EQ(loaded.child("WndSplit").attribute("count").as_int(), 4);
}

// The parser sizes a file by seeking to its end: for a folder that is 2^63 bytes, which it then tried to allocate.
TEST(Xml, OnlyARegularFileLoads)
{
    const QTemporaryDir folder;
    // A folder named like a file: the path exists, so an I/O error is expected instead of "file
    // not found".
    QDir(folder.path()).mkdir("settings.xml");
    const struct
    {
        QString name;
        pugi::xml_parse_status status;
    } cases[] = {{"settings.xml", pugi::status_io_error}, {"missing.xml", pugi::status_file_not_found}};

    for (const auto& test : cases) {
        pugi::xml_document document;
        // Without this node the check for an empty document would pass even if LoadXml never
        // touched it.
        document.append_child("Old");
        const pugi::xml_parse_result result = LoadXml(document, folder.filePath(test.name).toStdString());
        EXPECT_EQ(result.status, test.status) << test.name.toStdString();
        EXPECT_FALSE(document.first_child()) << "what was there before is gone, as with a failed parse";
    }
}
