#include "UICategories/NSStringSizeOfFonts.h"

#include "Platform/UI/Controls/Label.h"

QSizeF NSStringSizeOfFonts::sizeOfFonts(const QString &text, const QFont &font, int numberOfLines,
                                        const QSizeF &constrainedSize)
{
    // Never shown and never deleted: a widget must not outlive the application object, and this
    // one is wanted until the process ends.
    static pf::Label *const label = new pf::Label;
    label->setFont(font);
    label->setNumberOfLines(numberOfLines);
    label->setText(text);
    return label->sizeThatFits(constrainedSize);
}
