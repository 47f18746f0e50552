/*
 * Turns a post into the height of its card's row. A lookup builds a key from the post and asks
 * JurvanCellHelper's store; on a miss the card is laid out from its width, text and images, the
 * comment preview and the gap are added, and the result is stored under the same key. Reading and
 * writing share the key helpers below, so both sides agree on what counts as the same post.
 */
#include "ViewControllers/Forum/ForumPostHeights.h"

#include "Core/Model/JurvanPost.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "ViewControllers/Forum/ForumCellMetrics.h"
#include "ViewControllers/Forum/ForumCommentRows.h"

#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <cmath>

namespace {

// Raised in measure() alone, so answers from the store leave it as it is; posts without an id
// raise it on every call.
std::atomic<quint64> g_forumPostMeasures = 0;

const QString &cellClass()
{
    static const QString name = QStringLiteral("ForumCell");
    return name;
}

const QStringList &keyPaths()
{
    static const QStringList paths = {QStringLiteral("postId"), QStringLiteral("postComments")};
    return paths;
}

// The fields here and the names in keyPaths() go together: something new that changes a card's
// height has to be added to both.
QVariantMap keyObject(const JurvanPost &post)
{
    return {{QStringLiteral("postId"), post.postId},
            {QStringLiteral("postComments"), ForumCellMetrics::countOf(post.postComments)}};
}

} // namespace

std::optional<qreal> ForumPostHeights::cachedHeight(const JurvanPost &post)
{
    const QVariant kept = JurvanCellHelper::objectForCellClass(cellClass(), keyObject(post), keyPaths());
    // An invalid variant means nothing is kept. Converting it would give 0, a row without height,
    // instead of a miss.
    if (!kept.isValid())
        return std::nullopt;
    return kept.toDouble();
}

qreal ForumPostHeights::heightForPost(const JurvanPost &post)
{
    // Posts without an id would share one entry.
    if (post.postId.isEmpty())
        return measure(post);
    if (const std::optional<qreal> kept = cachedHeight(post))
        return *kept;
    const qreal height = measure(post);
    JurvanCellHelper::setObject(height, cellClass(), keyObject(post), keyPaths());
    return height;
}

quint64 ForumPostHeights::measureCount()
{
    return g_forumPostMeasures;
}

qreal ForumPostHeights::measure(const JurvanPost &post)
{
    ++g_forumPostMeasures;
    const qreal rowWidth = ForumCellMetrics::appWidth();
    const qreal cardWidth = ForumCellMetrics::cardWidth(rowWidth);
    // A post without an image list counts as having 0 images.
    const qsizetype imageCount = ForumCellMetrics::imageIds(post).value_or(QStringList()).size();
    const QString text = ForumCellMetrics::detailText(post.postText, imageCount);
    const QSizeF textSize = ForumCellMetrics::detailTextSize(post.postId, text, ForumCellMetrics::textWidth(cardWidth));
    const ForumCellMetrics::CardLayout card =
        ForumCellMetrics::cardLayout(cardWidth, textSize, ForumCellMetrics::gridSize(imageCount));
    const qreal rowsWidth = ForumCommentRows::width(rowWidth);
    const qint64 comments = ForumCellMetrics::countOf(post.postComments);
    const QSizeF rows = comments > 0 ? ForumCommentRows::size(ForumCommentRows::rows(post, rowsWidth), rowsWidth)
                                     : QSizeF(0, 0);
    // Rounded up after adding, not part by part: parts summing to 231.2 give a row of 232, so no
    // fraction of the card is cut off.
    return std::ceil(card.height + ForumCellMetrics::previewHeight(comments, rows) + ForumCellMetrics::kBetweenGap);
}
