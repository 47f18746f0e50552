#pragma once

#include <QColor>
#include <QString>

// Colours of the feed views by their skin keys ("a" titles, "b" secondary texts, "k" hairlines
// and frames, "l" backgrounds, "m" note blocks, the "FeedImageCard…" card keys).
class FeedSkin
{
public:
    FeedSkin() = delete;

    static QColor color(const QString &key);
};
