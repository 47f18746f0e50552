#pragma once

#include "App/Bridges/KeptCompletion.h"
#include "Core/Application/JurvanAppDelegateBridges.h"

// The kept completion of one platform's sign-in: a result dictionary and an error (nil on
// success), run once on the main queue.
using SocialSignInCompletion = KeptCompletion<const QVariantMap &, const std::optional<pf::Error> &>;
