#pragma once

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/RichText/RichTextFrame.h"
#include "UICommon/RichText/RichTextLayout.h"
#include "UIUtils/Text/AttributedText.h"
#include "UIUtils/Text/InlineObjectMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <memory>

namespace richtexttest {

// The CJK font the labels use; its ideographs all have one advance, so widths are easy to
// reason about (and are read from QFontMetricsF, never assumed).
inline QFont cjkFont(int size = 15)
{
    return pf::Font::system(size);
}

inline qreal advance(const QFont &font = cjkFont())
{
    return QFontMetricsF(font).horizontalAdvance(QStringLiteral("中"));
}

inline qreal lineHeight(const QFont &font = cjkFont())
{
    return QFontMetricsF(font).lineSpacing();
}

// One image placeholder as the emoticon preprocessor makes it: U+FFFC with its room.
inline AttributedText placeholder(qreal width, qreal ascent, qreal descent = 0)
{
    return AttributedText(QString(QChar::ObjectReplacementCharacter),
                          {{AttributedText::InlineObjectAttribute,
                            QVariant::fromValue(InlineObjectMetrics{width, ascent, descent})}});
}

// Text in the font, with a "P" in the pattern standing for a placeholder one ideograph wide.
inline AttributedText textWithPlaceholders(const QString &pattern, const QFont &font = cjkFont())
{
    AttributedText text;
    const QVariantMap plain{{AttributedText::FontAttribute, font}};
    for (const QChar c : pattern) {
        if (c == u'P') {
            AttributedText slot = placeholder(advance(font), QFontMetricsF(font).ascent());
            slot.addAttributes(plain, 0, 1);
            text.append(slot);
        } else {
            text.append(QString(c), plain);
        }
    }
    return text;
}

inline std::shared_ptr<const RichTextFrame> frameOf(const AttributedText &text, qreal width, qreal height,
                                                    const RichTextFrame::Options &options)
{
    auto layout = std::make_shared<const RichTextLayout>(std::make_shared<const AttributedText>(text), options.font,
                                                         width, options.numberOfLines);
    return std::make_shared<const RichTextFrame>(layout, QSizeF(width, height), options);
}

// The characters each drawn line shows, the truncation token included.
inline QStringList drawnTexts(const RichTextFrame &frame)
{
    QStringList texts;
    for (const RichTextFrame::DrawnLine &line : frame.lines())
        texts.append(line.layoutText().string().mid(line.layoutStart(), line.layoutEnd() - line.layoutStart()));
    return texts;
}

} // namespace richtexttest
