#pragma once
// The figures a benchmark prints: median, minimum and maximum of its runs in milliseconds.

#include <algorithm>
#include <cstdio>
#include <vector>

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline void report(const char *what, const std::vector<double> &ms)
{
    if (ms.empty())
        return;
    std::printf("%-44s median %7.1f ms   min %7.1f ms   max %7.1f ms   (%zu runs)\n", what, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), ms.size());
}
