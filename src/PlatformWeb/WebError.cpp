#include "PlatformWeb/WebError.h"

namespace pf {

Error WebError::make(Code code, const QString &description)
{
    return Error::withDescription(Domain, code, description);
}

} // namespace pf
