/*
 * Passes text, images and URLs straight to and from the system clipboard and keeps no copy, so a
 * read sees what was put there last, by whichever program.
 */
#include "Platform/UI/Controls/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pf {

namespace {

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

Pasteboard &Pasteboard::general()
{
    static Pasteboard pasteboard;
    return pasteboard;
}

QString Pasteboard::string() const
{
    return clipboard()->text();
}

void Pasteboard::setString(const QString &text)
{
    clipboard()->setText(text);
}

Image Pasteboard::image() const
{
    return Image(clipboard()->image());
}

void Pasteboard::setImage(const Image &image)
{
    clipboard()->setImage(image.uprightBitmap());
}

QUrl Pasteboard::url() const
{
    const QMimeData *data = clipboard()->mimeData();
    // A URL entry wins over the text; of several, the first is returned.
    if (data && data->hasUrls() && !data->urls().isEmpty())
        return data->urls().constFirst();
    const QUrl fromText(clipboard()->text().trimmed(), QUrl::StrictMode);
    // A bare word parses as a relative URL and so gives an empty one.
    return fromText.isValid() && !fromText.isRelative() ? fromText : QUrl();
}

void Pasteboard::setUrl(const QUrl &url)
{
    auto *data = new QMimeData;
    data->setUrls({url});
    // Lets targets that take only text paste it too.
    data->setText(url.toString());
    // The clipboard takes ownership of data.
    clipboard()->setMimeData(data);
}

} // namespace pf
