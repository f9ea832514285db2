#pragma once

#include <cstdio>

/// Reports one result to scripts/bench.
inline void PrintFigure(const char* pszName, double dValue)
{
    std::printf("figure: %s %.2f\n", pszName, dValue);
    std::fflush(stdout);
}
