#pragma once

#include "Platform/Foundation/Error.h"

namespace pf {

// The errors a web view reports to its delegate.
class WebError
{
public:
    static inline const QString Domain = QStringLiteral("pf.WebView");

    enum Code {
        UnsupportedScheme = 1, // only http, https and the app's scheme load
        LoadFailed = 2,        // the engine's own text says why
        Cancelled = 3,         // stopped, or replaced by another navigation
        DocumentTooLarge = 4,  // a string document above the engine's 2 MB
    };

    // The text shown is the code's own, in the phone's language; the engine's words, English,
    // go to the failure reason.
    static Error make(Code code, const QString &reason = {});
};

} // namespace pf
