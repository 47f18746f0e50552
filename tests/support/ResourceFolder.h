#pragma once

#include <QString>

namespace testsupport {

// The app's resources folder of this checkout. Defined in one file only, so that the absolute
// path keeps out of every other compile and checkouts in other folders share compiler caches.
QString resourcesFolder();

} // namespace testsupport
