/*
 * Shows the start of a list of comments in a box, with a header above and a line counting the rest
 * below. setComments only stores the list and settles the count line; the rows receive their
 * comments in fitToWidth, which also places them and returns the height. layoutSubviews then
 * positions the header, the row container and the count line around the sizes fitToWidth left
 * behind, so a new list needs a measurement before the next layout.
 */
#include "ViewControllers/Forum/Secondhand/JurvanCommentsPreviewView.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Forum/Secondhand/CommentsPreviewCell.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <algorithm>

namespace {

constexpr qreal kHeaderIconWidth = 20;
constexpr qreal kHeaderIconHeight = 15;

// The four-iterator std::equal also compares lengths, so lists of 2 and 3 comments differ. Two
// nulls match, a null and a comment do not, and a comment changed in place behind the same pointer
// still counts as equal.
bool sameComments(const QList<std::shared_ptr<JurvanAudioComment>> &a,
                  const QList<std::shared_ptr<JurvanAudioComment>> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const auto &x, const auto &y) { return x == y || (x && y && *x == *y); });
}

} // namespace

JurvanCommentsPreviewView::JurvanCommentsPreviewView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_cellContainer(new pf::View(this)), m_moreLabel(new pf::Label(this))
{
    // The base setter is used because this class's own one reaches into m_headerView, which is
    // null until buildHeader has run.
    pf::View::setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    buildHeader();
    m_cellContainer->setBackgroundColor(backgroundColor());
    for (int i = 0; i < kShownComments; ++i)
        m_cells << new CommentsPreviewCell(QRectF(), m_cellContainer);
    m_moreLabel->setTextColor(skinColor(SkinPalette::b));
    m_moreLabel->setFont(pf::Font::system(14));
    m_moreLabel->setBackgroundColor(backgroundColor());
    m_moreLabel->setHidden(true);
}

void JurvanCommentsPreviewView::buildHeader()
{
    m_headerView = new pf::View(this);
    m_headerView->setUserInteractionEnabled(false);
    m_headerView->setBackgroundColor(backgroundColor());
    auto *icon = new pf::ImageView(
        UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("post_cell_comment_button.png")), m_headerView);
    icon->setContentMode(pf::ImageView::ContentMode::Left);
    m_headerLabel = new pf::Label(m_headerView);
    m_headerLabel->setText(QStringLiteral("评论:"));
    m_headerLabel->setTextColor(skinColor(SkinPalette::b));
    m_headerLabel->setFont(pf::Font::system(14));
    // The header gets its size once, here; layoutSubviews only moves it. With a text 17 high the
    // icon's top is (17 - 15) / 2 = 1, and a lower text than 15 still leaves the header 15 high.
    const QSizeF text = m_headerLabel->sizeThatFits(QSizeF(0, 0));
    const qreal height = std::max(kHeaderIconHeight, FeedGeometry::ceilPoint(text.height()));
    icon->setFrame(QRectF(0, (height - kHeaderIconHeight) / 2, kHeaderIconWidth, kHeaderIconHeight));
    m_headerLabel->setFrame(QRectF(kHeaderIconWidth, 0, FeedGeometry::ceilPoint(text.width()), height));
    m_headerView->setFrame(QRectF(0, 0, kHeaderIconWidth + m_headerLabel->frame().width(), height));
}

void JurvanCommentsPreviewView::setComments(const QList<std::shared_ptr<JurvanAudioComment>> &comments)
{
    if (sameComments(comments, m_comments))
        return;
    m_comments = comments;
    const qsizetype n = comments.size();
    if (n <= kShownComments) {
        m_moreLabel->setHidden(true);
        return;
    }
    m_moreLabel->setText(QStringLiteral("查看其他%1评论…").arg(n - kShownComments));
    m_moreLabel->setHidden(false);
}

QSizeF JurvanCommentsPreviewView::fitToWidth(qreal width)
{
    const qreal w = width > 0 ? width : FeedScreenMetrics::screenWidth();
    if (m_comments.isEmpty())
        return QSizeF(0, 0);
    const qreal rowWidth = w - m_contentInset.left() - m_contentInset.right();
    qreal y = 0;
    for (int i = 0; i < m_cells.size(); ++i) {
        CommentsPreviewCell *cell = m_cells.at(i);
        // Rows beyond the list get null, which drops the comment they held for an earlier, longer
        // list.
        cell->setComment(i < m_comments.size() ? m_comments.at(i) : nullptr);
        const QSizeF row = cell->fitToWidth(rowWidth);
        FeedGeometry::setFrame(cell, QRectF(QPointF(0, y), row));
        // The step follows each row, empty ones too: a single comment 20 high gives y = 21 + 1 + 1
        // = 23.
        y += row.height() + kRowStep;
    }
    // Only the size is settled here; layoutSubviews reads it back and supplies the position under
    // the header.
    FeedGeometry::setFrame(m_cellContainer, QRectF(m_cellContainer->frame().topLeft(), QSizeF(rowWidth, y)));
    qreal height = m_contentInset.top() + m_headerView->frame().height() + kHeaderGap + y + m_contentInset.bottom();
    if (m_comments.size() > kShownComments)
        height += FeedGeometry::ceilPoint(pf::Font::lineHeight(m_moreLabel->font())) + kMoreGap;
    return QSizeF(w, height);
}

void JurvanCommentsPreviewView::layoutSubviews()
{
    const QMarginsF &inset = m_contentInset;
    FeedGeometry::setFrame(m_headerView, QRectF(QPointF(inset.left(), inset.top()), m_headerView->frame().size()));
    FeedGeometry::setFrame(m_cellContainer, QRectF(QPointF(inset.left(), m_headerView->frame().bottom() + kHeaderGap),
                                                   m_cellContainer->frame().size()));
    if (m_moreLabel->isHidden()) {
        FeedGeometry::setFrame(m_moreLabel, QRectF());
        return;
    }
    const QSizeF more = m_moreLabel->sizeThatFits(QSizeF(0, 0));
    // The line hangs from the bottom margin, so its gap to the rows comes out right only when the
    // view has the height fitToWidth returned.
    FeedGeometry::setFrame(m_moreLabel,
                           QRectF(inset.left(), bounds().height() - inset.bottom() - more.height(), more.width(),
                                  more.height()));
}

void JurvanCommentsPreviewView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_headerView->setBackgroundColor(color);
    m_moreLabel->setBackgroundColor(color);
    for (CommentsPreviewCell *cell : m_cells)
        cell->setBackgroundColor(color);
}
