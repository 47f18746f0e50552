#pragma once

#include "Platform/Foundation/Error.h"

#include <QSet>
#include <QUrl>

#include <functional>

namespace pf {

// Turns the engine's loading reports into the delegate's. The engine reports the page's
// loading as a whole: a start when the page begins to load, and one end (at the address it
// ended on) when it stops, however many navigations came between. Passed on: a start and one
// end (finished or failed) for a load the delegate let through; nothing for one it refused or
// the script bridge took; a single failure, with no start, for a load of a scheme that may
// not load.
class WebLoadReporter
{
public:
    enum class Outcome { Succeeded, Failed, Stopped };
    struct Report {
        bool started = false;  // a start, else an end
        bool succeeded = false;
        Error error;
    };
    using Sink = std::function<void(const Report &)>;

    explicit WebLoadReporter(Sink sink);

    // The navigation to the address was refused before it loaded: a load that begins with it
    // is not passed on. A refused redirect is not said here: its load had started and ends failed.
    void navigationDeclined(const QUrl &url);
    void loadStarted(const QUrl &url);
    void loadEnded(const QUrl &url, Outcome outcome, const QString &errorText);
    // A load the app asked for with a scheme that may not load, refused before the engine saw it.
    void schemeRefused(const QUrl &url);

private:
    enum class Load { None, Reported, Declined, RefusedScheme };

    Sink m_sink;
    QSet<QUrl> m_declined;
    Load m_load = Load::None;
};

} // namespace pf
