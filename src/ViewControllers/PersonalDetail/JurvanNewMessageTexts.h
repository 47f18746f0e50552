#pragma once

#include "UIUtils/Text/AttributedText.h"

#include <QString>

class JurvanNewMessage;

// The texts the message-centre rows compose from a message. Missing parts (no article, order, coupon, post or
// comment, empty strings) give empty texts, never an error.
class JurvanNewMessageTexts
{
public:
    static constexpr qsizetype kShortTitleLength = 7;

    JurvanNewMessageTexts() = delete;

    // Whole when shorter than 8 UTF-16 units, else its first 7 followed by "…", cut back so that no character
    // is split.
    static QString shortenedTitle(const QString &title);

    // The coupon's title shortened, else "《title》" of the article, else empty.
    static QString formatedSystemTitle(const JurvanNewMessage &message);
    // "《title》" of the order, empty without a title.
    static QString formatedOrderTitle(const JurvanNewMessage &message);
    // The post's text, else the article's title, trimmed, shortened, in 《》; empty without either.
    static QString formatedLikeTitle(const JurvanNewMessage &message);

    // With an order: the text in skin "a" and "[status]" in the status colour; else the plain text.
    static AttributedText attributedOrderText(const JurvanNewMessage &message);
    // "喜欢了你的帖子" or "…文章" in skin "a", then the like title in skin "d".
    static AttributedText attributedLikeText(const JurvanNewMessage &message);

    // "来自: title" of the article.
    static QString commentDetailText(const JurvanNewMessage &message);
    // "评论我的帖子: text" (extension type 1) or "回复我的评论: text" (2 and 3, "[语音]" for a voice comment); empty for
    // other extension types.
    static QString activityDetailText(const JurvanNewMessage &message);

    // The sender's name, empty without a sender.
    static QString userName(const JurvanNewMessage &message);
    // "Lv.N" with the sender's level, 0 without a sender.
    static QString levelText(const JurvanNewMessage &message);
    // The relative time, empty when the message has none.
    static QString timeText(const JurvanNewMessage &message);
};
