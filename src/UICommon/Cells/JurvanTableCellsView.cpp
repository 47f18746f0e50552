#include "UICommon/Cells/JurvanTableCellsView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Cells/JurvanActionCellView.h"

#include <limits>

namespace {

constexpr qreal kHairline = 0.5;

} // namespace

JurvanTableCellsView::JurvanTableCellsView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_topSeparator(new pf::View(this)),
      m_bottomSeparator(new pf::View(this)),
      m_cellsWrapperView(new pf::View(bounds(), this))
{
    const QColor line = JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("k"));
    m_topSeparator->setBackgroundColor(line);
    m_bottomSeparator->setBackgroundColor(line);
    m_cellsWrapperView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    insertSubviewBelow(m_cellsWrapperView, m_topSeparator);
    pf::View::setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *recognizer) { handleViewTap(recognizer); });
    addGestureRecognizer(tap);
}

QList<JurvanActionCellView *> JurvanTableCellsView::cells() const
{
    QList<JurvanActionCellView *> rows;
    for (const auto &cell : m_cells) {
        if (cell)
            rows.append(cell);
    }
    return rows;
}

void JurvanTableCellsView::setCells(const QList<JurvanActionCellView *> &cells)
{
    if (cells == this->cells())
        return;
    for (pf::View *old : m_cellsWrapperView->subviews()) {
        old->removeFromSuperview();
        if (!cells.contains(old))
            old->deleteLater();
    }
    m_cells.clear();
    for (JurvanActionCellView *cell : cells) {
        cell->setBackgroundColor(backgroundColor());
        m_cellsWrapperView->addSubview(cell);
        m_cells.append(cell);
    }
    sizeToFit();
    setNeedsLayout();
}

void JurvanTableCellsView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    for (JurvanActionCellView *cell : cells())
        cell->setBackgroundColor(color);
}

QSizeF JurvanTableCellsView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    qreal height = 0;
    for (JurvanActionCellView *cell : cells())
        height += cell->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())).height();
    return QSizeF(width, height);
}

void JurvanTableCellsView::layoutSubviews()
{
    const QRectF area = bounds();
    m_topSeparator->setFrame(QRectF(area.x(), area.y(), area.width(), kHairline));
    m_bottomSeparator->setFrame(QRectF(area.x(), area.height() - kHairline, area.width(), kHairline));
    layoutSubcells();
}

void JurvanTableCellsView::layoutSubcells()
{
    qreal y = 0;
    for (JurvanActionCellView *cell : cells()) {
        const QSizeF size = cell->sizeThatFits(bounds().size());
        const QRectF frame(QPointF(0, y), size);
        if (cell->frame() != frame)
            cell->setFrame(frame);
        y += size.height();
    }
}

void JurvanTableCellsView::handleViewTap(pf::GestureRecognizer *recognizer)
{
    const QPointF point = recognizer->locationInView(this);
    for (JurvanActionCellView *cell : cells()) {
        if (!cell->frame().contains(point))
            continue;
        if (cell->actionBlock())
            cell->actionBlock()(cell);
        return;
    }
}
