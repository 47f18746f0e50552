#include "UICommon/Emoji/EmojiLineCut.h"

#include "Core/Utilities/NSStringEmoticon.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"

#include <algorithm>

namespace {

constexpr int kEmojiLineCutAttempts = 3;

QSizeF fittedEmojiLine(RLBEmojiLabel &label, const QString &text, qreal width)
{
    label.setText(QString());
    label.setFrame(QRectF(0, 0, width, 0));
    label.setPreferredMaxLayoutWidth(width);
    label.setText(text);
    return label.frame().size();
}

} // namespace

EmojiLineCut::Line EmojiLineCut::cut(RLBEmojiLabel &measuring, const QString &text, qreal width, qreal emoticonSide)
{
    Line made;
    qreal room = width;
    for (int attempt = 0; attempt < kEmojiLineCutAttempts; ++attempt) {
        made.text = NSStringEmoticon::stringByTruncatingForFont(text, measuring.font(), room, emoticonSide);
        made.size = fittedEmojiLine(measuring, made.text, width);
        if (made.size.width() <= width)
            break;
        room -= made.size.width() - width;
    }
    made.size.setWidth(std::min(made.size.width(), width));
    return made;
}
