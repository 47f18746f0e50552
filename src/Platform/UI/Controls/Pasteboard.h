#pragma once

#include "Platform/UI/Images/Image.h"

#include <QString>
#include <QUrl>

namespace pf {

// The general pasteboard: the system clipboard holding a text, an image or a URL. GUI thread only.
class Pasteboard
{
public:
    static Pasteboard &general();

    QString string() const;
    void setString(const QString &text);
    Image image() const;
    void setImage(const Image &image);
    // A URL put here as a URL, or a text that reads as an absolute URL.
    QUrl url() const;
    void setUrl(const QUrl &url);
};

} // namespace pf
