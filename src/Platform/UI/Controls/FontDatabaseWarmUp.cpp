#include "Platform/UI/Controls/FontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QThreadPool>

#include <atomic>

namespace pf {

void FontDatabaseWarmUp::start()
{
    static std::atomic_bool started = false;
    if (started.exchange(true))
        return;
    // The font database locks itself: the GUI thread's first look waits for this read, not for a second one.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

} // namespace pf
