#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QVariantMap>

// The older voice-comment upload ("audio/upload"), which sends the recording as a multipart file.
class JurvanSDLibraryCommentUploads : public JurvanSDLibraryBase
{
public:
    static inline const QString AudioMimeType = QStringLiteral("audio/ilbc");

    // From the dictionary: "len" (the length), "articleId" and "fileUrl" (a local file URL or
    // path), all required. The file is read off the GUI thread; a missing value or an unreadable
    // file sends nothing and calls the failure block once.
    static void uploadAudioComment(const QVariantMap &audio, WelmRequestOperation::SuccessBlock success,
                                   WelmRequestOperation::FailureBlock failure);
};
