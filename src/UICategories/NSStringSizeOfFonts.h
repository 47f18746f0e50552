#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

// Text measured the way a label lays it out, for cell heights.
class NSStringSizeOfFonts
{
public:
    NSStringSizeOfFonts() = delete;

    // The size a label with the font and line limit (0: none) asks for to show the text within
    // the size (a zero width: unbounded). One measuring label is shared for the life of the
    // process, so this is for the GUI thread only.
    static QSizeF sizeOfFonts(const QString &text, const QFont &font, int numberOfLines, const QSizeF &constrainedSize);
};
