#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"

#include <QString>

#include <functional>

// Sends a conversation's push switch ("mp/setPush") as its settings screen leaves. The answer
// comes when the screen is gone or covered, so a refusal (a transport error, or an envelope
// whose "result" is not 0) is told in the key window, and the caller's restore puts the old
// value back where it lives: the task record, the screen's own flag. GUI thread.
class ConversationPushSaver
{
public:
    static inline const QString FailedText = QStringLiteral("设置失败");

    using Restore = std::function<void()>;

    ConversationPushSaver() = delete;

    static WelmRequestOperation::Ptr save(const QString &taskId, bool pushable, Restore restore);
};
