#pragma once

#include <QList>
#include <QString>

#include "Core/Model/ThemedColor.h"

// A run of text in one colour; a line of such runs is what a label shows as attributed text.
struct ColoredText
{
    QString text;
    ThemedColor color;

    bool operator==(const ColoredText &other) const = default;
};

using ColoredLine = QList<ColoredText>;
