#pragma once

#include <QString>

// The string document of an article shown in a web view: the server's HTML with a standards
// doctype, the body class of the reader's font size (and the skin's theme class), a spacer at the
// top as high as the title view that lies over it (in pixels: a standards document takes no
// unitless length), and the style-sheet link of the content host pointed at the cached copy when
// there is one (a body without that link gets a link to the copy). Plain text work: any thread.
class ArticleWebDocument
{
public:
    struct Parts
    {
        QString content;
        qint64 fontSize = 16;
        // The skin's HTML theme; null for none.
        QString themeName;
        // None when 0.
        qreal spacerHeight = 0;
        // Classes the page adds after the theme's; null for none.
        QString extraClasses;
        // Where relative references point when the document is not loaded as a string with that
        // base (a large one, served by the app's scheme); null for none.
        QString baseAddress;
        // The remote style-sheet address and the address of the cached copy; the second null
        // when there is no cached copy, which leaves the remote address in place.
        QString remoteStyleSheet;
        QString cachedStyleSheet;
    };

    // The script the article page's web view carries: the style sheet defines the classes, a
    // style sheet cannot define a function, so the page supplies it. The theme class stays.
    static inline const QString ChangeFontScript = QStringLiteral(
        "function changeFont(name) {"
        " var list = document.body.classList; list.remove('sm', 'mi', 'bi'); list.add(name); }");

    ArticleWebDocument() = delete;

    // "sm" for 14, "bi" for 20, "mi" for any other size.
    static QString bodyClassForFontSize(qint64 fontSize);
    static QString html(const Parts &parts);
    // "changeFont('<class>')".
    static QString changeFontCall(qint64 fontSize);

private:
    static QString bodyTag(const Parts &parts);
    static void linkCachedStyleSheet(QString &html, const Parts &parts);
    static void insertBase(QString &html, const QString &address);
};
