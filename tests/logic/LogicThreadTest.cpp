#include "logic/LogicThread.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <atomic>

// The application object stops the thread as it goes, while Qt can still release what a task left for this thread,
// such as the fonts of a picture that it drew. After that, nothing runs and nobody waits for it.
TEST(LogicThread, AStoppedThreadRunsNothingMoreAndIsNotWaitedFor)
{
    Logic::CLogicThread& thread = Logic::CLogicThread::Instance();
    QImage picture(96, 24, QImage::Format_RGB32);
    picture.fill(Qt::black);
    thread.Post([&picture] {
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("12:00"));
    });
    thread.Flush();
    QImage blank(picture.size(), picture.format());
    blank.fill(Qt::black);
    EXPECT_NE(picture, blank) << "the text is drawn";

    thread.Stop();
    std::atomic<bool> bRan = false;
    thread.Post([&bRan] { bRan = true; });
    thread.Flush();
    thread.Stop();
    EXPECT_FALSE(bRan);
}
