/*
 * Turns a user into up to three lines of text and stacks them from the top down. setUser gets each
 * line's two texts from lineTexts, writes them into the labels and asks for layout; layoutSubviews
 * then measures every line and places it under the one before. A line of no height takes part
 * neither in the stacking nor in the total. sizeThatFits and layoutCells have to keep that rule
 * and kLineSpacing alike, or the measured height would no longer hold the placed lines.
 */
#include "ViewControllers/UserHome/JurvanUserHomeTableHeaderViewCellsView.h"

#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/UserHome/AddrCellView.h"
#include "ViewControllers/UserHome/LevelCellView.h"
#include "ViewControllers/UserHome/RegionCellView.h"

namespace {

using Kind = JurvanUserHomeTableHeaderViewCell::Kind;

struct LineTexts {
    QString text;
    QString detail;
};

// The hint replaces the name but never the tag: for a signed-in user of level 5 it gives {hint,
// "Lv.5"}, and without a hint {userName, "Lv.5"}.
LineTexts lineTexts(Kind kind, const JurvanUser *user, const QString &levelHintText)
{
    // No user gives empty texts for every kind, so setUser with null wipes what the lines showed
    // before.
    if (!user)
        return {};
    // A guest has no level or address of his own: the hint alone stands in the first line.
    if (user->isAnoymous)
        return kind == Kind::Level ? LineTexts{levelHintText, QString()} : LineTexts{};
    switch (kind) {
    case Kind::Level:
        return {levelHintText.isEmpty() ? user->userName : levelHintText, QStringLiteral("Lv.%1").arg(user->level)};
    case Kind::Region:
        // The caption is dropped along with a missing name, as "所在地:" alone would still give the
        // line a height.
        if (!user->region || user->region->name.isEmpty())
            return {};
        return {QStringLiteral("所在地:"), user->region->name};
    case Kind::Addr:
        if (user->addr.isEmpty())
            return {};
        return {WelmAppInfoManager::defaultManager().userAddr() + QStringLiteral(":"), user->addr};
    }
    return {};
}

} // namespace

qreal JurvanUserHomeTableHeaderViewCellsView::heightFor(const QList<qreal> &lineHeights)
{
    // Each line with a height adds its gap below, and the last gap is taken off at the end:
    // heights 20, 0 and 16 give 24 + 20 = 44, less 4, so 40.
    qreal height = 0;
    for (const qreal line : lineHeights) {
        if (line > 0)
            height += line + kLineSpacing;
    }
    return height > 0 ? height - kLineSpacing : 0;
}

qreal JurvanUserHomeTableHeaderViewCellsView::xFor(Alignment alignment, qreal wrapperWidth, qreal cellWidth)
{
    // In a wrapper 300 wide, a cell of 100 starts at 200 for Right, at 100 for Center and at 0 for
    // Left.
    switch (alignment) {
    case Alignment::Right:
        return wrapperWidth - cellWidth;
    case Alignment::Center:
        return (wrapperWidth - cellWidth) / 2;
    case Alignment::Left:
        break;
    }
    return 0;
}

JurvanUserHomeTableHeaderViewCellsView::JurvanUserHomeTableHeaderViewCellsView(QWidget *parent)
    : pf::View(parent), m_cellsWrapperView(new pf::View)
{
    setClipsToBounds(true);
    m_cellsWrapperView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    addSubview(m_cellsWrapperView);
    // The order of these calls is the order on screen, since layoutCells walks m_cells from the
    // top down.
    addCellView(new LevelCellView);
    addCellView(new RegionCellView);
    addCellView(new AddrCellView);
}

void JurvanUserHomeTableHeaderViewCellsView::setCellsAlignment(Alignment alignment)
{
    if (alignment == m_cellsAlignment)
        return;
    m_cellsAlignment = alignment;
    setNeedsLayout();
}

JurvanUserHomeTableHeaderViewCell *JurvanUserHomeTableHeaderViewCellsView::cell(Kind kind) const
{
    for (JurvanUserHomeTableHeaderViewCell *line : m_cells) {
        if (line->kind() == kind)
            return line;
    }
    return nullptr;
}

void JurvanUserHomeTableHeaderViewCellsView::setUser(const std::shared_ptr<JurvanUser> &user,
                                                    const std::shared_ptr<JurvanUserScore> &userScore,
                                                    const QString &levelHintText)
{
    m_user = user;
    m_userScore = userScore;
    for (JurvanUserHomeTableHeaderViewCell *line : m_cells) {
        const LineTexts texts = lineTexts(line->kind(), user.get(), levelHintText);
        line->textLabel()->setText(texts.text);
        line->detailTextLabel()->setText(texts.detail);
        line->setNeedsLayout();
    }
    // Lines of new widths are placed again even when the frame stays.
    setNeedsLayout();
}

void JurvanUserHomeTableHeaderViewCellsView::addCellView(JurvanUserHomeTableHeaderViewCell *cell)
{
    m_cellsWrapperView->addSubview(cell);
    m_cells.append(cell);
}

void JurvanUserHomeTableHeaderViewCellsView::layoutCells()
{
    const qreal wrapperWidth = m_cellsWrapperView->bounds().width();
    qreal y = 0;
    for (JurvanUserHomeTableHeaderViewCell *line : m_cells) {
        const QSizeF size = line->sizeThatFits(bounds().size());
        const QRectF frame(QPointF(xFor(m_cellsAlignment, wrapperWidth, size.width()), y), size);
        if (line->frame() != frame)
            line->setFrame(frame);
        // An empty line still gets its frame but leaves y alone, so the next line takes its place
        // instead of standing one gap lower.
        if (size.height() > 0)
            y += size.height() + kLineSpacing;
    }
}

QSizeF JurvanUserHomeTableHeaderViewCellsView::sizeThatFits(const QSizeF &size) const
{
    if (!m_user)
        return QSizeF(0, 0);
    // The replaced width serves only to measure the lines; the answer below carries the caller's
    // own width, even when that is 0.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    QList<qreal> heights;
    for (const JurvanUserHomeTableHeaderViewCell *line : m_cells)
        heights.append(line->sizeThatFits(QSizeF(width, size.height())).height());
    return QSizeF(size.width(), heightFor(heights));
}

void JurvanUserHomeTableHeaderViewCellsView::layoutSubviews()
{
    layoutCells();
}
