#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QSizeF>

// The size a list measured for an attributed text, kept with the text so that each one is
// measured once. Zero means not measured yet; a changed text has none.
class RLBAttributedLabelSize
{
public:
    RLBAttributedLabelSize() = delete;

    static QSizeF attributedLabelSize(const AttributedText &text) { return text.attachedSize(); }
    static void setAttributedLabelSize(AttributedText &text, const QSizeF &size) { text.setAttachedSize(size); }
};
