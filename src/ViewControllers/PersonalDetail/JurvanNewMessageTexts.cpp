/*
 * Composes the strings and coloured texts that message rows show from the optional parts of a
 * message. The title functions pick a source, shorten it and then put it in title marks; the
 * attributed and detail functions build whole lines around those titles. Nothing is kept between
 * calls, and each pointer to a part is tested before it is read.
 */
#include "ViewControllers/PersonalDetail/JurvanNewMessageTexts.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/ThemedColorResolver.h"
#include "Core/Utilities/GraphemeBoundaries.h"
#include "Core/Utilities/UtilHelper.h"

namespace {

QVariantMap coloured(const QColor &color)
{
    return {{AttributedText::ForegroundColorAttribute, color}};
}

QString inTitleMarks(const QString &title)
{
    return QStringLiteral("《%1》").arg(title);
}

QString articleTitle(const JurvanNewMessage &message)
{
    return message.article ? message.article->title : QString();
}

QString postText(const JurvanNewMessage &message)
{
    return message.contrib ? message.contrib->postText : QString();
}

} // namespace

QString JurvanNewMessageTexts::shortenedTitle(const QString &title)
{
    if (title.size() <= kShortTitleLength)
        return title;
    // A title of 7 units stays whole, while one of 8 becomes 7 and the ellipsis. If unit 7 falls
    // inside a character of two units, the cut moves back to 6.
    return title.left(GraphemeBoundaries::atOrBefore(title, kShortTitleLength)) + QStringLiteral("…");
}

QString JurvanNewMessageTexts::formatedSystemTitle(const JurvanNewMessage &message)
{
    // A coupon wins over an article even when its title is empty, and its title gets no marks.
    if (message.coupon)
        return shortenedTitle(message.coupon->title);
    const QString title = articleTitle(message);
    // Shortened before the marks go on, so the closing mark is never cut off: a title of 12 plain
    // characters ends up as 7, the ellipsis and two marks. The empty test keeps a bare pair of
    // marks from showing.
    return title.isEmpty() ? QString() : inTitleMarks(shortenedTitle(title));
}

QString JurvanNewMessageTexts::formatedOrderTitle(const JurvanNewMessage &message)
{
    const QString title = message.order ? message.order->title : QString();
    return title.isEmpty() ? QString() : inTitleMarks(shortenedTitle(title));
}

QString JurvanNewMessageTexts::formatedLikeTitle(const JurvanNewMessage &message)
{
    const QString post = postText(message);
    // The post is chosen before trimming, by the same test attributedLikeText uses for its noun,
    // so the noun and the title speak of the same thing. A post of nothing but spaces therefore
    // gives an empty title.
    const QString title = (post.isEmpty() ? articleTitle(message) : post).trimmed();
    return title.isEmpty() ? QString() : inTitleMarks(shortenedTitle(title));
}

AttributedText JurvanNewMessageTexts::attributedOrderText(const JurvanNewMessage &message)
{
    // Without an order there is no status to append, and the text carries no colour of its own.
    if (!message.order)
        return AttributedText(message.msg);
    AttributedText text(message.msg, coloured(skinColor(SkinPalette::a)));
    text.append(QStringLiteral("[%1]").arg(message.order->textOfStatus()),
                coloured(ThemedColorResolver::resolve(message.order->colorOfStatus())));
    return text;
}

AttributedText JurvanNewMessageTexts::attributedLikeText(const JurvanNewMessage &message)
{
    // A message with neither post nor article also takes the article noun; the title appended
    // below is then empty.
    const QString subject = postText(message).isEmpty() ? QStringLiteral("文章") : QStringLiteral("帖子");
    AttributedText text(QStringLiteral("喜欢了你的%1").arg(subject), coloured(skinColor(SkinPalette::a)));
    text.append(formatedLikeTitle(message), coloured(skinColor(SkinPalette::d)));
    return text;
}

QString JurvanNewMessageTexts::commentDetailText(const JurvanNewMessage &message)
{
    return QStringLiteral("来自: %1").arg(articleTitle(message));
}

QString JurvanNewMessageTexts::activityDetailText(const JurvanNewMessage &message)
{
    switch (message.extensionType) {
    case 1:
        return QStringLiteral("评论我的帖子: %1").arg(postText(message));
    case 2:
    // Both types show the comment that was replied to. A missing comment leaves the prefix with
    // nothing after it, and a voice comment shows a fixed tag in place of its text.
    case 3: {
        const JurvanAudioComment *comment = message.comment.get();
        const QString replied = !comment ? QString()
            : comment->isAudio           ? QStringLiteral("[语音]")
                                         : comment->commentText;
        return QStringLiteral("回复我的评论: %1").arg(replied);
    }
    default:
        return {};
    }
}

QString JurvanNewMessageTexts::userName(const JurvanNewMessage &message)
{
    return message.user ? message.user->userName : QString();
}

QString JurvanNewMessageTexts::levelText(const JurvanNewMessage &message)
{
    return QStringLiteral("Lv.%1").arg(message.user ? message.user->level : 0);
}

QString JurvanNewMessageTexts::timeText(const JurvanNewMessage &message)
{
    // The time is optional, so it is tested before it is dereferenced.
    return message.time ? UtilHelper::getArticleIntervalString(*message.time) : QString();
}
