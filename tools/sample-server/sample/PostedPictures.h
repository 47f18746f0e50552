#pragma once

#include <QJsonArray>
#include <QString>

namespace sample {

// The pictures of a text as the post editors send it: each picture is a line "[image=<id>]".
// An article keeps its pictures as content markers ("##jurvanImageTag##<id>##jurvanImageTag##")
// and lists them with their sizes, which the ids announce ("name.640.480.0.7").
class PostedPictures {
public:
    // The text with every picture line made a content marker.
    static QString markedText(const QString &postedText);
    // {"imageId", "width", "height"} of every picture, in text order.
    static QJsonArray pictures(const QString &postedText);
};

} // namespace sample
