/*
 * Tests that a store keeps what it confirmed, refuses a damaged file and treats texts as data.
 * Each test starts from a new file with one empty table. One kills a forked writer that reports
 * its pairs through a pipe; the others put broken bytes in the file or nest one transaction in
 * another.
 */
#include "site/Store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Site;

namespace {

class StoreTest : public testing::Test
{
protected:
    void SetUp() override { CStore(m_strPath).ExecuteScript("CREATE TABLE note (id INTEGER, text TEXT)"); }

    QByteArray Bytes() const
    {
        QFile file(QString::fromStdString(m_strPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must stay above m_strPath, which is built from it: members are initialised in the order of
    // their declaration.
    const QTemporaryDir m_folder;
    const std::string m_strPath = m_folder.filePath("test.db").toStdString();
};

/// Writes pairs of rows for ever, and reports each pair once it is confirmed.
[[noreturn]] void WriteUntilKilled(const std::string& strPath, int iPipe)
{
    CStore store(strPath);
    for (int iId = 1;; ++iId) {
        store.Transaction([&] {
            store.Execute("INSERT INTO note VALUES (?, ?)", iId, std::string(3000, 'a'));
            store.Execute("INSERT INTO note VALUES (?, ?)", iId, std::string(3000, 'b'));
        });
        // Reached only once Transaction has returned, so a number in the pipe stands for a
        // finished pair.
        if (::write(iPipe, &iId, sizeof iId) < 0)
            ::_exit(EXIT_FAILURE);
    }
}

TEST_F(StoreTest, AKillInTheMiddleOfWritingLosesNothingConfirmed)
{
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0)
        WriteUntilKilled(m_strPath, pipeEnds[1]);
    ::close(pipeEnds[1]);

    int iConfirmed = 0;
    // Goes on after the kill to read the numbers still in the pipe. It ends when no write end is
    // open, which is why the parent has closed its own.
    while (::read(pipeEnds[0], &iConfirmed, sizeof iConfirmed) > 0) {
        if (iConfirmed == 700)
            ::kill(writer, SIGKILL);
    }
    ::waitpid(writer, nullptr, 0);
    ::close(pipeEnds[0]);

    const CRow row = CStore(m_strPath, CStore::Open_e::Existing).QueryOne("SELECT max(id), count(*) FROM note").value();
    // The writer may die after finishing a pair but before reporting it, so the store may be
    // ahead: with 703 confirmed, 704 and 1408 rows are right too.
    EXPECT_GE(row.Int(0), std::max(iConfirmed, 700));
    EXPECT_EQ(row.Int(1), 2 * row.Int(0));
}

TEST_F(StoreTest, ADamagedStoreIsRefusedAndLeftUntouched)
{
    CStore(m_strPath).Execute("INSERT INTO note VALUES (1, 'kept')");
    constexpr int PageSize = 4096;
    const QByteArray sound = Bytes();
    // In turn: the first page overwritten, the second page overwritten, all but the first page cut
    // off, and an empty file.
    const QByteArray damages[] = {QByteArray(PageSize, 'x') + sound.mid(PageSize),
                                  sound.left(PageSize) + QByteArray(PageSize, 'x'),
                                  sound.left(PageSize),
                                  {}};

    for (const QByteArray& damaged : damages) {
        QFile file(QString::fromStdString(m_strPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        EXPECT_THAT([this] { CStore(m_strPath, CStore::Open_e::Existing); },
                    testing::ThrowsMessage<CError>("The store " + m_strPath + " is damaged"));
        EXPECT_TRUE(Bytes() == damaged);
    }
}

TEST_F(StoreTest, TextsAreDataAndAFailedInnerTransactionSparesTheOuter)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero character and the tail behind it; a plain C string would end at
    // the zero.
    const std::string strHostile = "'); DROP TABLE note; --\0tail"s;
    CStore store(m_strPath);
    store.Transaction([&] {
        store.Execute("INSERT INTO note VALUES (?, ?)", 1, strHostile);
        // The missing table makes the inner transaction throw, which undoes row 2. The exception
        // is caught inside the outer one, which goes on to commit row 1.
        EXPECT_THROW(store.Transaction([&] {
            store.Execute("INSERT INTO note VALUES (2, '')");
            store.Execute("INSERT INTO missing VALUES (3)");
        }),
                     CError);
    });

    const std::vector<CRow> rows = store.Query("SELECT * FROM note");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text("text"), strHostile);
}

} // namespace
