/*
 * Turns the argument list into an AppOptions value without touching the application object. parse
 * walks the arguments once, settles the switches without a value itself and offers the rest to
 * takeValue for each entry of a table that ties an option name to the field it fills. The first
 * mistake goes into error and ends the walk, so a caller must look at error before it uses the
 * other fields. The server address is checked last, by isServerAddress.
 */
#include "App/Shell/AppOptions.h"

#include <QUrl>

namespace {

// The member pointer lets one function fill any of the text fields; the name includes the leading
// dashes.
struct ValueOption
{
    const char *name;
    QString AppOptions::*field;
};

// A new option with a text value needs an entry here and its line in helpText; parse picks it up
// by itself.
const ValueOption valueOptions[] = {
    {"--server", &AppOptions::server},
    {"--data-root", &AppOptions::dataRoot},
    {"--resources", &AppOptions::resources},
    {"--screenshot", &AppOptions::screenshot},
    {"--push-socket", &AppOptions::pushSocket},
    {"--location", &AppOptions::location},
};

// "--name value" or "--name=value"; answers whether the argument was this option.
bool takeValue(const ValueOption &option, const QStringList &arguments, qsizetype &index, AppOptions &options)
{
    const QString name = QLatin1String(option.name);
    const QString &argument = arguments.at(index);
    // The '=' is part of the test, so "--serverx" is not taken for "--server". "--server=a:1" is
    // cut after 9 characters and leaves "a:1".
    if (argument.startsWith(name + QLatin1Char('='))) {
        options.*option.field = argument.mid(name.size() + 1);
    } else if (argument == name) {
        // The missing value is reported here, yet the answer is true: the argument was recognised,
        // and false would replace the message with "unknown option".
        if (index + 1 >= arguments.size()) {
            options.error = QStringLiteral("%1 needs a value").arg(name);
            return true;
        }
        // Moves the caller's index onto the value, so the loop in parse goes on after it. The next
        // argument is taken as it is, even when it begins with dashes.
        options.*option.field = arguments.at(++index);
    } else {
        return false;
    }
    // Catches "--server=" and an empty argument after the name.
    if ((options.*option.field).isEmpty())
        options.error = QStringLiteral("%1 needs a value").arg(name);
    return true;
}

} // namespace

AppOptions AppOptions::parse(const QStringList &arguments)
{
    AppOptions options;
    // Starts at 1 because entry 0 is the program's name.
    for (qsizetype index = 1; index < arguments.size() && options.error.isEmpty(); ++index) {
        const QString &argument = arguments.at(index);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.helpRequested = true;
            continue;
        }
        if (argument == QLatin1String("--launch-trace")) {
            options.launchTrace = true;
            continue;
        }
        bool taken = false;
        // Once an option has matched, the short circuit keeps the later entries from being tried;
        // index may already stand on the value, which they would read as an option.
        for (const ValueOption &option : valueOptions)
            taken = taken || takeValue(option, arguments, index, options);
        if (!taken)
            options.error = QStringLiteral("unknown option %1").arg(argument);
    }
    if (options.error.isEmpty() && !options.server.isEmpty() && !isServerAddress(options.server))
        options.error = QStringLiteral("--server wants host:port, such as 127.0.0.1:8080, not \"%1\"").arg(options.server);
    return options;
}

bool AppOptions::isServerAddress(const QString &text)
{
    // The scheme is added only so that QUrl reads the text as an authority.
    const QUrl url(QStringLiteral("http://") + text, QUrl::StrictMode);
    // port() is -1 when the text names none, so "localhost" fails. Comparing the authority with
    // the text refuses whatever QUrl would rewrite: "localhost:08080" reads as port 8080 and no
    // longer equals what was typed.
    return url.isValid() && !url.host().isEmpty() && url.port() >= 1 && url.path().isEmpty()
        && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty()
        && url.authority() == text;
}

QString AppOptions::helpText()
{
    return QStringLiteral(
        "Usage: portal-app [options]\n"
        "\n"
        "The local community portal on a phone-sized window.\n"
        "\n"
        "Options:\n"
        "  --server HOST:PORT   talk to this server (API, hosts document and pictures), such as\n"
        "                       the local sample server; without it the app uses the hosts it\n"
        "                       stored last, else the platform's own\n"
        "  --data-root DIR      keep the app's data (settings, caches, drafts) in DIR instead of\n"
        "                       the per-user folder\n"
        "  --resources DIR      read the app's resources (configuration, pictures, skins) from DIR\n"
        "  --screenshot FILE    write the first screen to FILE (PNG) once the start-up is over,\n"
        "                       then quit\n"
        "  --launch-trace       print the time of each launch step and of the first frame\n"
        "  --push-socket NAME   take push payloads on the local socket NAME, one JSON object a\n"
        "                       line (\"open \" before it: the user opened it), as there is no\n"
        "                       push service here\n"
        "  --location FILE      read the device's position from the NMEA sentences in FILE, as\n"
        "                       there is no GPS here (kept for later runs)\n"
        "  -h, --help           show this text\n");
}
