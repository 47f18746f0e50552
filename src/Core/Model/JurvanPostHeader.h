#pragma once

#include <QDateTime>
#include <QString>

// The author and the last update of a post, as a post's head would show them. A plain holder:
// built from no reply, not archived, with no rules of its own.
struct JurvanPostHeader
{
    QString postUserName;
    QString postUserImage;
    QDateTime postUpadteDate; // the name's spelling is the record's own
};
