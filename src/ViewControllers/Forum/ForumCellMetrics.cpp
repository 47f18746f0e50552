/*
 * Works out the sizes and rectangles of a board post card from plain values, with no widget
 * involved. detailText shortens the post's text, and detailLayout measures the result and keeps
 * the layout in JurvanCellHelper's shared cache. cardLayout takes a text size and a grid size,
 * such as detailTextSize and gridSize return, and stacks text, grid and action bar downwards. The
 * count helpers turn optional numbers into titles and preview heights.
 */
#include "ViewControllers/Forum/ForumCellMetrics.h"

#include "Core/Model/JurvanPost.h"
#include "Core/Utilities/GraphemeBoundaries.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "Platform/UI/Screen.h"
#include "UICommon/CellCache/JurvanCellHelper.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kOneImageSide = 150;
constexpr qreal kThumbSide = 90;
// One thumbnail plus a gap of 5. Three columns span 2 * 95 + 90 = 280, which is kGridWidth, so
// these three constants must change together.
constexpr qreal kThumbStep = 95;
constexpr qreal kGridWidth = 280;

} // namespace

qreal ForumCellMetrics::appWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

QString ForumCellMetrics::detailText(const QString &text, qsizetype imageCount)
{
    if (text.isEmpty())
        return {};
    const qsizetype limit = imageCount >= kManyImages ? kShortTextLimit : kLongTextLimit;
    if (text.size() <= limit)
        return text;
    // The cut aims at limit - 1 to leave one unit for the ellipsis: 200 units with two images ask
    // for a boundary at or before 149, so the result stays within 150.
    return text.left(GraphemeBoundaries::atOrBefore(text, limit - 1)) + QStringLiteral("…");
}

std::optional<QStringList> ForumCellMetrics::imageIds(const JurvanPost &post)
{
    QStringList ids;
    if (post.postImageIdsArray) {
        for (const QJsonValue &value : *post.postImageIdsArray) {
            // Entries that are no string or are empty are skipped, so an array holding nothing
            // else still falls back to the single id below.
            if (value.isString() && !value.toString().isEmpty())
                ids << value.toString();
        }
    }
    if (ids.isEmpty() && !post.postImageId.isEmpty())
        ids << post.postImageId;
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}

QSizeF ForumCellMetrics::gridSize(qsizetype imageCount)
{
    if (imageCount <= 0)
        return {0, 0};
    if (imageCount == 1)
        return {kOneImageSide, kOneImageSide};
    if (imageCount <= 3)
        return {kGridWidth, kThumbSide};
    if (imageCount <= 6)
        return {kGridWidth, kThumbStep + kThumbSide};
    // Three rows take 2 * 95 + 90 = 280, two rows 95 + 90 = 185. The width stays 280 even for two
    // or four images, whose frames end at 185.
    return {kGridWidth, 2 * kThumbStep + kThumbSide};
}

QList<QRectF> ForumCellMetrics::gridFrames(qsizetype imageCount)
{
    if (imageCount <= 0)
        return {};
    if (imageCount == 1)
        return {QRectF(0, 0, kOneImageSide, kOneImageSide)};
    // Two and four make squares of two; three and five or more rows of three.
    const int perRow = imageCount == 2 || imageCount == 4 ? 2 : 3;
    // Caps the frames at four for rows of two and nine for rows of three, so twelve images give
    // nine frames.
    const qsizetype shown = std::min<qsizetype>(imageCount, perRow * (perRow == 2 ? 2 : 3));
    QList<QRectF> frames;
    // Column and row come from integer remainder and division: with five images, index 4 is column
    // 1 of row 1, at (95, 95).
    for (qsizetype i = 0; i < shown; ++i)
        frames << QRectF(kThumbStep * qreal(i % perRow), kThumbStep * qreal(i / perRow), kThumbSide, kThumbSide);
    return frames;
}

QFont ForumCellMetrics::detailFont()
{
    return pf::Font::boldSystem(15);
}

std::shared_ptr<const pf::TextLayout> ForumCellMetrics::detailLayout(const QString &postId,
                                                                    const QString &displayText, qreal width)
{
    using Layout = std::shared_ptr<const pf::TextLayout>;
    if (displayText.isEmpty())
        return nullptr;
    const pf::TextLayout::Options options{detailFont(), 0, pf::LineBreakMode::WordWrap};
    // The shared cache keeps the last few hundred texts; a board holds more posts than that.
    const QString key = QStringLiteral("ForumCell+text+") + postId;
    // Posts without an id would all share one key, so their layouts are neither looked up nor
    // stored.
    if (!postId.isEmpty()) {
        const Layout kept = JurvanCellHelper::cacheObjectForKey(key).value<Layout>();
        // The key names only the post, so a kept layout must still fit this text, font and width.
        // If it does not, the new layout replaces it under the same key.
        if (kept && kept->serves(displayText, options, width))
            return kept;
    }
    Layout made = pf::TextLayoutCache::layout(displayText, options, width);
    if (!postId.isEmpty())
        JurvanCellHelper::setCacheObject(QVariant::fromValue(made), key);
    return made;
}

QSizeF ForumCellMetrics::detailTextSize(const QString &postId, const QString &displayText, qreal width)
{
    const std::shared_ptr<const pf::TextLayout> layout = detailLayout(postId, displayText, width);
    return layout ? layout->size() : QSizeF(0, 0);
}

ForumCellMetrics::CardLayout ForumCellMetrics::cardLayout(qreal cardWidth, const QSizeF &textSize,
                                                          const QSizeF &gridSize)
{
    CardLayout card;
    // A card with neither text nor images hangs its bar from the header: 33 + 15 = 48, for a
    // height of 79.
    qreal anchorBottom = kHeaderHeight;
    if (!textSize.isEmpty()) {
        card.text = QRectF(QPointF(kTextInset, kTextTop), textSize);
        anchorBottom = card.text.bottom();
    }
    if (!gridSize.isEmpty()) {
        // The grid takes the text's place when there is no text. With a text 40 high and a grid 90
        // high, the text ends at 88, the grid runs from 98 to 188, the bar starts at 203 and the
        // card is 234 high.
        const qreal top = card.text.isEmpty() ? kTextTop : card.text.bottom() + kGridGap;
        card.grid = QRectF(QPointF(kTextInset, top), gridSize);
        anchorBottom = card.grid.bottom();
    }
    card.bar = QRectF(0, anchorBottom + kBarGap, cardWidth, kBarHeight);
    card.height = card.bar.bottom();
    return card;
}

QFont ForumCellMetrics::moreCommentsFont()
{
    return pf::Font::system(14);
}

QString ForumCellMetrics::moreCommentsText(qint64 commentCount)
{
    // Meant for counts above kPreviewRows, the same condition under which previewHeight reserves
    // this line: 8 comments read as 5 others.
    return QStringLiteral("查看其他%1评论…").arg(commentCount - kPreviewRows);
}

qreal ForumCellMetrics::previewHeight(qint64 commentCount, const QSizeF &rowsSize)
{
    if (commentCount <= 0)
        return 0;
    // Rows 60 high give 33 + 60 + 10 = 103; a fourth comment adds another 10 and the height of the
    // "more comments" line.
    qreal height = kCommentsTop + rowsSize.height() + kPreviewBottom;
    if (commentCount > kPreviewRows)
        height += kPreviewBottom + std::ceil(pf::Font::lineHeight(moreCommentsFont()));
    return height;
}

QString ForumCellMetrics::countTitle(std::optional<double> count, const QString &word)
{
    const qint64 value = countOf(count);
    return value >= 1 && value <= kMaxCountShown ? QString::number(value) : word;
}

qint64 ForumCellMetrics::countOf(std::optional<double> count)
{
    // NaN and infinity must be turned away before the cast, because converting a double that does
    // not fit an integer is undefined in C++.
    if (!count || !std::isfinite(*count) || *count < 0)
        return 0;
    // The cap lies below 2^53, where doubles still hold whole numbers exactly. Fractions are
    // dropped, so 2.9 counts as 2.
    return *count >= 9.0e15 ? qint64(9.0e15) : qint64(*count);
}
