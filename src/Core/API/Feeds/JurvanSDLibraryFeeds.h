#pragma once

#include "Core/API/Feeds/ClipPageRequest.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>
#include <QVariant>

// Pages of the article feeds: the home feed ("user/feeds") and a column's article list
// ("clip/items", also per tag, and "clip/images"). Besides answering the page, each call keeps
// every article in its own file for the article page, the feed's accumulated list, its cursor
// and the carousel headlines, and tells the new-content store the column's update time and
// newest item.
//
// Cursors: the empty offset asks for the first page (and restarts the kept lists); a page's
// numeric "next" is the following page's offset, -1 after the last page. Every call answers one
// result dictionary ("data", "error", "next", "userInfo" as each call says) once, on the main
// queue. Column and tag arguments are id texts. Called on the GUI thread.
class JurvanSDLibraryFeeds : public JurvanSDLibraryBase
{
public:
    // "data": the page's articles; "next": the cursor; a nil offset leaves out "full" too.
    static OperationPtr getUserFeedsOffset(const QString &offset, const QString &tagId, LegacyCompletion completion);
    static OperationPtr getUserFeedsOffset(const QString &offset, LegacyCompletion completion);

    // "data": the page's articles, or on a first page without articles the kept list; "next".
    // The parameters stop at the first nil of image, column id, offset.
    static OperationPtr getClipArticlesWithClipId(const QString &clipId, const QString &offset, const QString &image,
                                                  LegacyCompletion completion);
    static OperationPtr getClipArticlesWithClip(const QString &clipId, const QString &offset,
                                                LegacyCompletion completion);
    // Read on a worker; no "next" in the result.
    static OperationPtr getClipArticlesWithClip(const QString &clipId, const QString &offset, const QString &images,
                                                LegacyCompletion completion);
    // Kept apart per tag; the result carries "userInfo".
    static OperationPtr getClipArticlesWithTagId(const QString &tagId, const QString &clipId, const QString &offset,
                                                 const QVariant &userInfo, LegacyCompletion completion);
    // The picture list of an image column, read on a worker; it shares the column's kept list.
    static OperationPtr getClipImagesWithClip(const QString &clipId, const QString &offset,
                                              LegacyCompletion completion);

private:
    static OperationPtr requestClipPage(const QString &path, const QVariantMap &parameters, ClipPageRequest request,
                                        LegacyCompletion completion);
};
