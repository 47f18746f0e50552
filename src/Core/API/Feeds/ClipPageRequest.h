#pragma once

#include <QString>
#include <QVariant>

// One request for a page of a column's article list: which of the four list calls made it, for
// which column (and tag) and from which cursor. The empty offset, and only it, asks for the
// first page, which restarts the kept list.
struct ClipPageRequest
{
    enum class Kind {
        ByClipId, // "clip/items"
        Images, // "clip/items" with images, read on a worker
        Tag, // "clip/items" of one tag, kept apart from the column's list
        ImageColumn, // "clip/images", read on a worker
    };

    Kind kind = Kind::ByClipId;
    QString clipId;
    QString tagId;
    QString offset;
    QVariant userInfo;

    bool isFirstPage() const { return !offset.isNull() && offset.isEmpty(); }
    bool isReadOnWorker() const { return kind == Kind::Images || kind == Kind::ImageColumn; }
};
