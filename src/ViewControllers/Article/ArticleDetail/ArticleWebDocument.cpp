#include "ViewControllers/Article/ArticleDetail/ArticleWebDocument.h"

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

const QRegularExpression &doctypePattern()
{
    static const QRegularExpression doctype(QStringLiteral("^\\s*<!doctype[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    return doctype;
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

QString ArticleWebDocument::bodyTag(const Parts &parts)
{
    QString tag = QStringLiteral("<body class='") + bodyClassForFontSize(parts.fontSize);
    if (!parts.themeName.isNull())
        tag += QStringLiteral(" t7-") + parts.themeName;
    if (!parts.extraClasses.isEmpty())
        tag += QLatin1Char(' ') + parts.extraClasses;
    tag += QStringLiteral("'>");
    const int spacer = int(parts.spacerHeight);
    if (spacer > 0)
        tag += QStringLiteral("%1<div style=\"height:%2px\"></div>")
                   .arg(parts.themeName.isNull() ? QString() : QStringLiteral(" "))
                   .arg(spacer);
    return tag;
}

// Before anything else in the head (or right after the doctype), so that every relative
// reference follows it.
void ArticleWebDocument::insertBase(QString &html, const QString &address)
{
    static const QRegularExpression headStart(QStringLiteral("<head(\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch found = headStart.match(html);
    if (!found.hasMatch())
        found = doctypePattern().match(html);
    html.insert(found.hasMatch() ? found.capturedEnd() : 0,
                QStringLiteral("<base href='%1'>").arg(address.toHtmlEscaped()));
}

QString ArticleWebDocument::html(const Parts &parts)
{
    QString html = parts.content;
    openBodyWhereMissing(html);
    html.replace(QStringLiteral("<body>"), bodyTag(parts));
    if (!parts.cachedStyleSheet.isNull())
        linkCachedStyleSheet(html, parts);
    // Without a doctype the engine lays the page out in quirks mode, where a body is never
    // shorter than the view, so the view could not follow a smaller font.
    if (!doctypePattern().match(html).hasMatch())
        html.prepend(QStringLiteral("<!DOCTYPE html>"));
    if (!parts.baseAddress.isNull())
        insertBase(html, parts.baseAddress);
    return html;
}

QString ArticleWebDocument::changeFontCall(qint64 fontSize)
{
    return QStringLiteral("changeFont('%1')").arg(bodyClassForFontSize(fontSize));
}
