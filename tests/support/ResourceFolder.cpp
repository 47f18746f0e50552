#include "support/ResourceFolder.h"

namespace testsupport {

QString resourcesFolder()
{
    return QStringLiteral(PORTAL_RESOURCES_DIR);
}

} // namespace testsupport
