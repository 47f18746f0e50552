#include "ViewControllers/ArticleDetail/ArticleWebDocument.h"

#include <QRegularExpression>

namespace {

// A server's body may be a fragment or plain text; the engine opens the body itself then, and the
// spacer and the font classes would have nowhere to go, leaving the title over the first lines.
void openBodyWhereMissing(QString &html)
{
    static const QRegularExpression bodyStart(QStringLiteral("<body[\\s/>]"), QRegularExpression::CaseInsensitiveOption);
    if (bodyStart.match(html).hasMatch())
        return;
    const QString headEnd = QStringLiteral("</head>");
    const qsizetype at = html.indexOf(headEnd, 0, Qt::CaseInsensitive);
    html.insert(at >= 0 ? at + headEnd.size() : 0, QStringLiteral("<body>"));
}

} // namespace

QString ArticleWebDocument::bodyClassForFontSize(qint64 fontSize)
{
    if (fontSize == 14)
        return QStringLiteral("sm");
    if (fontSize == 20)
        return QStringLiteral("bi");
    return QStringLiteral("mi");
}

// The font menu's classes live in the style sheet: a body whose HTML does not link it (or links
// another host's copy) gets the cached one all the same, or the menu would change nothing.
void ArticleWebDocument::linkCachedStyleSheet(QString &html, const Parts &parts)
{
    if (!parts.remoteStyleSheet.isEmpty() && html.contains(parts.remoteStyleSheet)) {
        html.replace(parts.remoteStyleSheet, parts.cachedStyleSheet);
        return;
    }
    const QString link = QStringLiteral("<link rel='stylesheet' href='%1'>").arg(parts.cachedStyleSheet);
    const qsizetype headEnd = html.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    if (headEnd >= 0)
        html.insert(headEnd, link);
    else
        html.prepend(link);
}

QString ArticleWebDocument::html(const Parts &parts)
{
    const QString bodyClass = QStringLiteral("<body class='") + bodyClassForFontSize(parts.fontSize);
    const int spacer = int(parts.spacerHeight);
    const QString body = parts.themeName.isNull()
        ? QStringLiteral("%1'><div style=\"height:%2px\"></div>").arg(bodyClass).arg(spacer)
        : QStringLiteral("%1 t7-%2'> <div style=\"height:%3px\"></div>").arg(bodyClass, parts.themeName).arg(spacer);
    QString html = parts.content;
    openBodyWhereMissing(html);
    html.replace(QStringLiteral("<body>"), body);
    if (!parts.cachedStyleSheet.isNull())
        linkCachedStyleSheet(html, parts);
    // Without a doctype the engine lays the page out in quirks mode, where a body is never
    // shorter than the view, so the view could not follow a smaller font.
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!doctype.match(html).hasMatch())
        html.prepend(QStringLiteral("<!DOCTYPE html>"));
    return html;
}

QString ArticleWebDocument::changeFontCall(qint64 fontSize)
{
    return QStringLiteral("changeFont('%1')").arg(bodyClassForFontSize(fontSize));
}
