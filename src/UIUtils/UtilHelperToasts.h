#pragma once

#include <QString>

// The second utility class's messages that are shown as a toast, kept beside the toast because
// the utility class itself lives below the UI layers.
class UtilHelperToasts
{
public:
    UtilHelperToasts() = delete;

    // A centred two-second toast in the key window: the title and a line break when the title
    // is not empty, then the message when it is not nil. Nothing without a key window.
    static void alertWithTitle(const QString &title, const QString &msg);
    // The result of a share to the chat platform: "[朋友圈]" for the timeline, "[会话]" for a
    // conversation; "分享成功" for code 0, else "分享失败".
    static void sharedWXchecked(int resultCode, bool isTimelineScene);
};
