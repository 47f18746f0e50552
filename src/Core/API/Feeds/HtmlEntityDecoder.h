#pragma once

#include <QString>

// Turns HTML character references back into the characters they stand for: numeric ones
// ("&#38;", "&#x26;") and the named ones of HTML 4 that articles use. A reference that names
// nothing known, or no valid character, stays as written.
class HtmlEntityDecoder
{
public:
    HtmlEntityDecoder() = delete;

    static QString unescape(const QString &text);
};
