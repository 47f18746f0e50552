#pragma once

#include <QString>

// What a screen shows while it fetches what it shows and when that fails: one wording app-wide.
class FetchTexts
{
public:
    static inline const QString Busy = QStringLiteral("努力获取中…");
    static inline const QString Failed = QStringLiteral("获取数据失败");
    // A failure while the screen shows what it stored when it last reached the server.
    static inline const QString FailedShowingStored = QStringLiteral("获取数据失败\n显示的是上次保存的内容");

    FetchTexts() = delete;
};
