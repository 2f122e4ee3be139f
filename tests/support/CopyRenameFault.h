#pragma once
// A fault at the n-th rename of a staged copy over its target (1-based), put in through the
// file seam: the rename fails, or the run is killed there; at it, a test may also act as
// another instance would while the run holds its folders.

#include "FileFaults.h"

#include <QString>
#include <functional>

struct CopyRenameFault {
    CopyRenameFault(int position, platform::FileFault fault, std::function<void()> meanwhile = {})
    {
        platform::setFileFaultForTest([=, renames = 0](platform::FileStep step, const QString &from,
                                                        const QString &) mutable {
            if (step != platform::FileStep::Rename || !from.endsWith(QLatin1String(".tmp")) || ++renames != position)
                return platform::FileFault{};
            if (meanwhile)
                meanwhile();
            return fault;
        });
    }
    ~CopyRenameFault() { platform::setFileFaultForTest({}); }
    CopyRenameFault(const CopyRenameFault &) = delete;
    CopyRenameFault &operator=(const CopyRenameFault &) = delete;
};
