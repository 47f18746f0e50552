#pragma once

#include <QtGlobal>

namespace pf {
class TextField;
} // namespace pf

// The length limit of search fields.
class UISearchBarExtension
{
public:
    static constexpr qint64 kDefaultMaximumLength = 100;

    UISearchBarExtension() = delete;

    // A text longer than the maximum (in UTF-16 units) is cut to at most that many units,
    // never inside a character, and the alert "输入文字超过长度限制" is shown; answers whether it
    // was cut. GUI thread.
    static bool alertAndTrimToLength(pf::TextField *searchField, qint64 maximumLength);
    static bool trimSearchTextWithAlertIfNeeded(pf::TextField *searchField);
};
