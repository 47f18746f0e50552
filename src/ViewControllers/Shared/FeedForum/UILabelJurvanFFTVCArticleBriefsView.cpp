/*
 * Puts a post's comment count on a label, and does nothing when there is no label.
 */
#include "ViewControllers/Shared/FeedForum/UILabelJurvanFFTVCArticleBriefsView.h"

#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Controls/Label.h"

#include <limits>

void UILabelJurvanFFTVCArticleBriefsView::setCommentsCountTextWithArticle(pf::Label *label, const JurvanArticle &article)
{
    if (!label)
        return;
    const quint64 count = quint64(article.commentsCount);
    // A signed count of -1 becomes all bits set in the cast.
    const bool unknown = count == quint64(std::numeric_limits<qint64>::max()) || count == ~quint64(0);
    label->setText(unknown ? QStringLiteral("0") : QString::number(count));
}
