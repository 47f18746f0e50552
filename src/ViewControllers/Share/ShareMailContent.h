#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QUrl>

// The subject and HTML body of a share by mail. The texts are HTML-escaped, and the inline
// picture is labelled with the type its bytes really have.
class ShareMailContent
{
public:
    static constexpr int kSubjectLimit = 50;
    // A placeholder recipient: the user fills in the real one in the mail program.
    static inline const QString MailLinkPrefix = QStringLiteral("mailto:share@example.invalid?");

    ShareMailContent() = delete;

    // Nothing, the text, or its first 49 characters and "…"; then " 分享自 <app>".
    static QString subject(const QString &text, const QString &appName);
    // The picture's element: as wide as the screen less 20, as high as its aspect asks; the
    // image size is used when the bytes give no size. Empty for no bytes.
    static QString imageElement(const QByteArray &imageData, const QSizeF &imageSize, qreal screenWidth);
    static QString body(const QString &text, const QString &imageElement, const QString &link, const QString &appName);
    // The bytes of the picture in the image cache; none when the id is empty or nothing is cached.
    static QByteArray cachedPicture(const QString &imageId);
    // "<p>text</p>", escaped.
    static QString paragraph(const QString &text);
    // The inline "<img>" of the bytes with the given size attributes; empty for no bytes.
    static QString inlinePicture(const QByteArray &imageData, const QString &width, const QString &height);
    // The mail link with the subject and body, percent-escaped as UTF-8.
    static QUrl mailLink(const QString &subject, const QString &body);
    // "image/jpeg", "image/png" … for the bytes; "image/png" when they name no known type.
    static QString mimeTypeOf(const QByteArray &imageData);
};
