#pragma once

#include <QString>

// Percent-encoding of a whole text for use as one URL component.
class NSStringURLEncoding
{
public:
    NSStringURLEncoding() = delete;

    // UTF-8, escaping everything but letters, digits and "-_.[]".
    static QString URLEncoding(const QString &text);
};
