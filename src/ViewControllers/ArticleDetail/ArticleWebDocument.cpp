#include "ViewControllers/ArticleDetail/ArticleWebDocument.h"

#include <QRegularExpression>

QString ArticleWebDocument::bodyClassForFontSize(qint64 fontSize)
{
    if (fontSize == 14)
        return QStringLiteral("sm");
    if (fontSize == 20)
        return QStringLiteral("bi");
    return QStringLiteral("mi");
}

QString ArticleWebDocument::html(const Parts &parts)
{
    const QString bodyClass = QStringLiteral("<body class='") + bodyClassForFontSize(parts.fontSize);
    const int spacer = int(parts.spacerHeight);
    const QString body = parts.themeName.isNull()
        ? QStringLiteral("%1'><div style=\"height:%2px\"></div>").arg(bodyClass).arg(spacer)
        : QStringLiteral("%1 t7-%2'> <div style=\"height:%3px\"></div>").arg(bodyClass, parts.themeName).arg(spacer);
    QString html = parts.content;
    html.replace(QStringLiteral("<body>"), body);
    if (!parts.cachedStyleSheet.isNull() && !parts.remoteStyleSheet.isEmpty())
        html.replace(parts.remoteStyleSheet, parts.cachedStyleSheet);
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
