#pragma once

#include <QMetaType>
#include <QtGlobal>

// The room an inline object (an image in the line) takes: as wide as its width, standing on the
// baseline with its ascent above and its descent below (the value of
// AttributedText::InlineObjectAttribute on a U+FFFC placeholder).
struct InlineObjectMetrics
{
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;

    bool operator==(const InlineObjectMetrics &other) const = default;
};

Q_DECLARE_METATYPE(InlineObjectMetrics)
