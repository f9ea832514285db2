// The user's own split layouts: the file is read, its layouts used and saved, and the saved file read again.

#include "FuzzSupport.h"

#include "WindowModule/Split/WndSplitConfig.h"

#include <cstdio>

using namespace WindowModule;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::StartApplication<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!Fuzz::WriteFile(Fuzz::DataDir() + "/WndSplit.xml", data, size))
        return 0;
    CWndSplitConfig config;
    for (const WndSplitLayout_t& layout : config.GetCustomSplits()) {
        for (int row = 0; row < layout.rows; ++row) {
            for (int column = 0; column < layout.cols; ++column)
                (void)layout.WindowAt(column, row);
        }
    }
    for (const WndSplitLayout_t& layout : config.GetLastThree().layouts)
        (void)layout.Windows();
    config.ReloadCustomSplit();
    if (!config.SaveCustomSplit())
        return 0;

    // What was saved reads back the same.
    CWndSplitConfig reread;
    if (reread.GetCustomSplits() != config.GetCustomSplits()) {
        std::fprintf(stderr, "The saved layouts read back differently\n");
        std::abort();
    }
    return 0;
}
