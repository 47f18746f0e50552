#pragma once

#include <QString>

// The platform's fixed content host: where it serves article pages, pictures and style sheets,
// apart from the API hosts that host discovery finds. Article bodies link their style sheet there
// and their links to other content name it. GUI thread.
class ContentHost
{
public:
    static inline const QString DefaultName = QStringLiteral("m.welm.net");

    ContentHost() = delete;

    // "name" or "name:port".
    static QString name();
    // For a build that serves its content elsewhere, and for tests; empty restores the default.
    static void setName(const QString &hostAndPort);
    // "http://<name>/css/<application id>.css": the style sheet an article page links.
    static QString articleStyleSheetUrl(const QString &appId);
};
