#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>
#include <QUrl>

// Sending into a conversation ("task" on the wire): text, an uploaded picture, a sticker and a
// voice recording. "after" is the newest message the screen already holds; without one it is
// left out. Every other argument is required. Replies go to the caller unchanged.
class JurvanSDLibraryConversationSends : public JurvanSDLibraryBase
{
public:
    JurvanSDLibraryConversationSends() = delete;

    static OperationPtr sendPublicText(const QString &text, const QString &task, const QString &afterId,
                                       CompletionBlock completion);
    // The picture was uploaded beforehand; this sends its image id.
    static OperationPtr sendPublicImageId(const QString &imageId, const QString &task, const QString &afterId,
                                          CompletionBlock completion);
    static OperationPtr sendPublicSticker(const QString &stickerId, const QString &iconText, const QString &iconDesc,
                                          const QString &taskId, const QString &afterId, CompletionBlock completion);
    // The recording is read off the GUI thread; one that cannot be read fails the send ("Read
    // audio file error!") and nothing goes out, so no empty voice message is posted.
    static OperationPtr sendPublicAudioURL(const QUrl &audioURL, const QString &audioName, const QString &duration,
                                           const QString &taskId, const QString &afterId, CompletionBlock completion);
};
