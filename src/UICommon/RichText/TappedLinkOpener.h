#pragma once

#include <QUrl>

// Opens a link that a user tapped in someone's text: only as a web page. A link written without a
// scheme ("www.example.com") opens as "http://..."; any other scheme (the application's own
// callbacks, tel:, file:, javascript: ...) typed by a user never opens. GUI thread.
class TappedLinkOpener
{
public:
    TappedLinkOpener() = delete;

    // The web address the link stands for, or an empty URL when it must not be opened.
    static QUrl webUrl(const QUrl &link);
    // Whether the link was opened.
    static bool openUrl(const QUrl &link);
};
