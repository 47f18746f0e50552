/*
 * Measures the room a text takes in a font without drawing it. The overload without a box reads
 * the font metrics directly. The others settle on a wrap mode and a leading rule, then go through
 * laidOutSize, which breaks the text with QTextLayout and adds up the lines that fit. No state is
 * kept between calls.
 */
#include "Core/Utilities/NSStringMySizeWithFont.h"

#include <limits>

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace {

struct Layout
{
    QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    bool includeLeading = false;
};

// Lines that fit inside the box (at least the first); width is the widest line.
QSizeF laidOutSize(const QString &text, const QFont &font, const QSizeF &box, const Layout &options)
{
    QString paragraphs = text;
    // QTextLayout lays out one paragraph and breaks at the line separator, not at a line feed;
    // without the swap a typed line break would add no height.
    paragraphs.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(paragraphs, font);
    QTextOption option;
    option.setWrapMode(options.wrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(options.includeLeading);
        line.setLineWidth(box.width());
        if (height > 0 && height + line.height() > box.height())
            break;
        height += line.height();
        // An unwrapped line can be wider than the box, so its width is capped there.
        width = qMax(width, qMin(line.naturalTextWidth(), box.width()));
    }
    layout.endLayout();
    return QSizeF(width, height);
}

Layout layoutFor(NSStringMySizeWithFont::LineBreakMode mode)
{
    using Mode = NSStringMySizeWithFont::LineBreakMode;
    switch (mode) {
    case Mode::WordWrap:
        return {QTextOption::WrapAtWordBoundaryOrAnywhere, false};
    case Mode::CharWrap:
        return {QTextOption::WrapAnywhere, false};
    default:
        // Clipping and truncating modes measure a single line.
        return {QTextOption::NoWrap, false};
    }
}

} // namespace

QSizeF NSStringMySizeWithFont::mySizeWithFont(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

QSizeF NSStringMySizeWithFont::mySizeWithFont(const QString &text, const QFont &font,
                                              const QSizeF &constrainedToSize)
{
    return laidOutSize(text, font, constrainedToSize, {QTextOption::WrapAtWordBoundaryOrAnywhere, true});
}

QSizeF NSStringMySizeWithFont::mySizeWithFont(const QString &text, const QFont &font, qreal forWidth,
                                              LineBreakMode lineBreakMode)
{
    // The largest double as height means that no line is cut off at the bottom.
    return mySizeWithFont(text, font, QSizeF(forWidth, std::numeric_limits<double>::max()), lineBreakMode);
}

QSizeF NSStringMySizeWithFont::mySizeWithFont(const QString &text, const QFont &font,
                                              const QSizeF &constrainedToSize,
                                              LineBreakMode lineBreakMode)
{
    return laidOutSize(text, font, constrainedToSize, layoutFor(lineBreakMode));
}
