#pragma once

#include <QDateTime>
#include <QSizeF>
#include <QString>

// One entry of a native article body in reading order, as plain values, so that a body is
// parsed on a worker and its widgets are made on the GUI thread (ArticleBodyWidgets).
struct ArticleBodyElement
{
    enum class Kind { Paragraph, Image, TelLink, HyperLink, Quote };

    Kind kind = Kind::Paragraph;
    // Paragraph: its line; links: the link text; quote: the quoted text.
    QString text;
    // Image: the image id (empty when the article has no size for it); quote: the avatar id.
    QString imageId;
    // Image: its size in points.
    QSizeF size;
    // Links: the phone number or address.
    QString target;
    // Quote: the poster's name and the time of the post.
    QString name;
    QDateTime createAt;

    bool operator==(const ArticleBodyElement &other) const = default;
};
