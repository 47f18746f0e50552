#pragma once

#include <QString>

// What a screen shows while it fetches what it shows and when that fails: one wording app-wide.
class FetchTexts
{
public:
    static inline const QString Busy = QStringLiteral("努力获取中…");
    static inline const QString Failed = QStringLiteral("获取数据失败");

    FetchTexts() = delete;
};
