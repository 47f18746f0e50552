/*
 * Builds the parts of a mail share as plain strings. A caller reads the picture with
 * cachedPicture, turns it into an element with imageElement, places that in body, and joins
 * subject and body in mailLink. A missing picture travels as empty bytes and then an empty
 * element, so the mail simply goes without it.
 */
#include "ViewControllers/Share/ShareMailContent.h"

#include "Core/Utilities/ImageCacheAccess.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cmath>

QString ShareMailContent::subject(const QString &text, const QString &appName)
{
    QString subject;
    // A text of 49 characters stays whole, while one of 50 is cut to 49 plus the ellipsis, so this
    // part never exceeds 50. Length is counted in UTF-16 units.
    if (!text.isEmpty())
        subject = text.size() < kSubjectLimit ? text : text.left(kSubjectLimit - 1) + QStringLiteral("…");
    return subject + QStringLiteral(" 分享自 %1").arg(appName);
}

QString ShareMailContent::mimeTypeOf(const QByteArray &imageData)
{
    QBuffer buffer;
    buffer.setData(imageData);
    buffer.open(QIODevice::ReadOnly);
    // The format is read from the bytes themselves and is empty when no image reader recognises
    // them, which ends in the PNG default.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    if (format == "jpeg" || format == "jpg")
        return QStringLiteral("image/jpeg");
    if (format == "gif" || format == "webp" || format == "bmp")
        return QStringLiteral("image/") + QString::fromLatin1(format);
    return QStringLiteral("image/png");
}

QString ShareMailContent::imageElement(const QByteArray &imageData, const QSizeF &imageSize, qreal screenWidth)
{
    if (imageData.isEmpty())
        return QString();
    const qreal width = screenWidth - 20;
    QSizeF picture = QImage::fromData(imageData).size();
    picture = QSizeF(std::trunc(picture.width()), std::trunc(picture.height()));
    // The passed size counts only when the bytes decode to no picture at all.
    if (picture.width() == 0 && picture.height() == 0)
        picture = QSizeF(std::trunc(imageSize.width()), std::trunc(imageSize.height()));
    // For a screen 340 wide and a 400 x 200 picture, the width is 320 and the height 320 / 2 =
    // 160. If a side is still zero the element becomes a square, which avoids dividing by zero.
    const qreal height = picture.width() == 0 || picture.height() == 0 ? width : width / (picture.width() / picture.height());
    return inlinePicture(imageData, QString::number(width, 'f', 6), QString::number(height, 'f', 6));
}

QString ShareMailContent::inlinePicture(const QByteArray &imageData, const QString &width, const QString &height)
{
    const QByteArray encoded = imageData.toBase64();
    if (encoded.isEmpty())
        return QString();
    // All values go into one arg call, so a percent sign inside one is not taken for a
    // placeholder.
    return QStringLiteral("<img src=\"data:%1;base64,%2\" width=\"%3\" height=\"%4\"></img>")
        .arg(mimeTypeOf(imageData), QString::fromLatin1(encoded), width, height);
}

QString ShareMailContent::body(const QString &text, const QString &imageElement, const QString &link, const QString &appName)
{
    QString html = QStringLiteral("<html>");
    if (!text.isEmpty())
        html += paragraph(text);
    // The element is already HTML and goes in unescaped; escaping it would show the tag as text.
    html += imageElement;
    // One arg call for both values matters here: with chained calls, a link containing "%2F" would
    // have its "%2" replaced by the app name.
    html += QStringLiteral("<p>%1</p><p>--</p><p>分享自 %2</p><p>--</p></html>")
                .arg(link.toHtmlEscaped(), appName.toHtmlEscaped());
    return html;
}

QString ShareMailContent::paragraph(const QString &text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QUrl ShareMailContent::mailLink(const QString &subject, const QString &body)
{
    // Encoding each value separately keeps an "&" or "=" in the texts from splitting the query.
    const QByteArray query = "subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(MailLinkPrefix.toUtf8() + query);
}

QByteArray ShareMailContent::cachedPicture(const QString &imageId)
{
    if (imageId.isEmpty())
        return {};
    QFile file(ImageCacheAccess::imagePathWithImageId(imageId));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
