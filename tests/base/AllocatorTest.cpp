#include "base/Allocator.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <cstring>
#include <future>
#include <malloc.h>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t Megabyte = 1024 * 1024;
/// Below the size from which blocks are mapped alone.
constexpr std::size_t DecoderPieceBytes = 64 * 1024;
constexpr std::size_t RecordBytes = 64;

bool UnderSanitizer()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#else
    return false;
#endif
}

void* WrittenBlock(std::size_t bytes)
{
    void* pBlock = std::malloc(bytes);
    std::memset(pBlock, 1, bytes);
    // Used, so that the compiler keeps the block.
    asm volatile("" : : "r"(pBlock) : "memory");
    return pBlock;
}

/// How much of a block of this size, allocated on a thread of its own, lies outside the arenas.
std::size_t MappedApart(std::size_t bytes)
{
    std::size_t mapped = 0;
    std::thread([&] {
        const std::size_t before = mallinfo2().hblkhd;
        void* pBlock = WrittenBlock(bytes);
        mapped = mallinfo2().hblkhd - before;
        std::free(pBlock);
    }).join();
    return mapped;
}

/// How much the arenas still hold after a thread has allocated this much in pieces of a size, freed it and ended.
std::ptrdiff_t KeptAfterFreeing(std::size_t bytes, std::size_t pieceBytes)
{
    // Reserved first, so that the list itself does not lie among the pieces.
    std::vector<void*> pieces;
    pieces.reserve(bytes / pieceBytes + 1);
    const std::size_t before = mallinfo2().arena;
    std::thread([&] {
        for (std::size_t done = 0; done < bytes; done += pieceBytes)
            pieces.push_back(WrittenBlock(pieceBytes));
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
            std::free(*piece);
    }).join();
    return std::ptrdiff_t(mallinfo2().arena) - std::ptrdiff_t(before);
}

int Arenas()
{
    char* pszText = nullptr;
    std::size_t size = 0;
    FILE* pStream = open_memstream(&pszText, &size);
    malloc_info(0, pStream);
    std::fclose(pStream);
    const int iArenas = QString::fromUtf8(pszText, int(size)).count("<heap nr=");
    std::free(pszText);
    return iArenas;
}

} // namespace

/// A large picture freed earlier must not make frame-sized blocks stay in the arenas of the threads that free them.
TEST(Allocator, GivesFramesBackAfterALargerBlockWasFreed)
{
    if (UnderSanitizer())
        GTEST_SKIP() << "The sanitizers bring an allocator of their own";
    Common::SetUpAllocator();
    std::free(WrittenBlock(8 * Megabyte));

    // A quarter of a 1080p picture; as much again in the pieces of a decoder, and in small records.
    EXPECT_GE(MappedApart(2 * Megabyte), 2 * Megabyte);
    EXPECT_LT(KeptAfterFreeing(8 * Megabyte, DecoderPieceBytes), std::ptrdiff_t(Megabyte));
    EXPECT_LT(KeptAfterFreeing(8 * Megabyte, RecordBytes), std::ptrdiff_t(Megabyte));
}

/// The test programs set the allocator up first, as the client does, and this many threads at once share the arenas.
TEST(Allocator, MakesNoMoreArenasThanCores)
{
    if (UnderSanitizer())
        GTEST_SKIP() << "The sanitizers bring an allocator of their own";
    const int iCores = int(std::max(1U, std::thread::hardware_concurrency()));
    std::atomic<int> iAllocated = 0;
    std::promise<void> done;
    const std::shared_future<void> allDone = done.get_future().share();
    std::vector<std::thread> threads;
    for (int i = 0; i < 4 * iCores; ++i) {
        threads.emplace_back([&] {
            void* pBlock = WrittenBlock(1024);
            ++iAllocated;
            allDone.wait();
            std::free(pBlock);
        });
    }
    while (iAllocated < 4 * iCores)
        std::this_thread::yield();
    EXPECT_LE(Arenas(), iCores);
    done.set_value();
    for (std::thread& thread : threads)
        thread.join();
}
