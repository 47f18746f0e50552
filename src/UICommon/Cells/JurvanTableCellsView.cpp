#include "UICommon/Cells/JurvanTableCellsView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Cells/JurvanActionCellView.h"

#include <limits>

JurvanTableCellsView::JurvanTableCellsView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_topSeparator(new pf::View(this)), m_bottomSeparator(new pf::View(this)),
      m_cellsWrapperView(new pf::View(bounds(), this))
{
    const QColor line = JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k);
    m_topSeparator->setBackgroundColor(line);
    m_bottomSeparator->setBackgroundColor(line);
    m_cellsWrapperView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    // The hairlines lie over the rows.
    sendSubviewToBack(m_cellsWrapperView);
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
    for (const QPointer<JurvanActionCellView> &cell : m_cells)
        rows.append(cell.data());
    return rows;
}

void JurvanTableCellsView::setCells(const QList<JurvanActionCellView *> &cells)
{
    if (cells == this->cells())
        return;
    for (pf::View *old : m_cellsWrapperView->subviews()) {
        old->removeFromSuperview();
        if (!cells.contains(qobject_cast<JurvanActionCellView *>(old)))
            old->deleteLater();
    }
    m_cells.clear();
    for (JurvanActionCellView *cell : cells) {
        m_cells.append(cell);
        cell->setBackgroundColor(backgroundColor());
        m_cellsWrapperView->addSubview(cell);
    }
    sizeToFit();
}

void JurvanTableCellsView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    for (JurvanActionCellView *cell : cells()) {
        if (cell)
            cell->setBackgroundColor(color);
    }
}

void JurvanTableCellsView::handleViewTap(pf::GestureRecognizer *recognizer)
{
    handleTapAt(recognizer->locationInView(m_cellsWrapperView));
}

void JurvanTableCellsView::handleTapAt(const QPointF &point)
{
    for (JurvanActionCellView *cell : cells()) {
        if (cell && cell->frame().contains(point)) {
            if (const JurvanActionCellView::ActionBlock action = cell->actionBlock())
                action(cell);
            return;
        }
    }
}

QSizeF JurvanTableCellsView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    qreal height = 0;
    for (JurvanActionCellView *cell : cells()) {
        if (cell)
            height += cell->sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())).height();
    }
    return QSizeF(width, height);
}

void JurvanTableCellsView::layoutSubcells()
{
    qreal y = 0;
    for (JurvanActionCellView *cell : cells()) {
        if (!cell)
            continue;
        const QRectF frame(QPointF(0, y), cell->sizeThatFits(bounds().size()));
        if (cell->frame() != frame)
            cell->setFrame(frame);
        y += frame.height();
    }
}

void JurvanTableCellsView::layoutSubviews()
{
    const QRectF b = bounds();
    m_topSeparator->setFrame(QRectF(b.x(), b.y(), b.width(), 0.5));
    m_bottomSeparator->setFrame(QRectF(b.x(), b.height() - 0.5, b.width(), 0.5));
    layoutSubcells();
}
