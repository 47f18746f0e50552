#include "Platform/UI/TableViewCell.h"

#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"

#include <QPainter>
#include <QPainterPath>

namespace pf {

namespace {
const QColor kHighlightColor(0xD9, 0xD9, 0xD9);
const QColor kAccessoryColor(0xC7, 0xC7, 0xCC);
const QColor kCheckmarkColor(0x00, 0x7A, 0xFF);
} // namespace

TableViewCell::TableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : ReusableCell(reuseIdentifier, QRectF(0, 0, Screen::main().size().width(), 44), parent)
{
    setBackgroundColor(Qt::white);
}

void TableViewCell::setBackgroundView(View *view)
{
    if (m_backgroundView == view)
        return;
    delete m_backgroundView.data();
    m_backgroundView = view;
    if (view) {
        insertSubview(view, 0);
        setNeedsLayout();
    }
}

void TableViewCell::setSelectedBackgroundView(View *view)
{
    if (m_selectedBackgroundView == view)
        return;
    delete m_selectedBackgroundView.data();
    m_selectedBackgroundView = view;
    if (view) {
        insertSubviewBelow(view, contentView());
        view->setHidden(!showsHighlight());
        setNeedsLayout();
    }
}

void TableViewCell::selectionStateDidChange()
{
    if (m_selectedBackgroundView)
        m_selectedBackgroundView->setHidden(!showsHighlight());
    update();
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    update();
}

bool TableViewCell::showsHighlight() const
{
    return m_selectionStyle != SelectionStyle::None && (isSelected() || isHighlighted());
}

void TableViewCell::setAccessoryType(AccessoryType type)
{
    if (m_accessoryType == type)
        return;
    m_accessoryType = type;
    setNeedsLayout();
    update();
}

void TableViewCell::setAccessoryView(View *view)
{
    if (m_accessoryView == view)
        return;
    delete m_accessoryView.data();
    m_accessoryView = view;
    if (view)
        addSubview(view);
    setNeedsLayout();
}

void TableViewCell::setSeparatorInset(const QMarginsF &inset)
{
    m_separatorInset = inset;
    m_customSeparatorInset = true;
    update();
}

void TableViewCell::setSeparatorLook(const SeparatorLook &look)
{
    const bool heightChanges = look.bottom != m_separator.bottom;
    m_separator = look;
    if (heightChanges)
        setNeedsLayout();
    update();
}

void TableViewCell::layoutSubviews()
{
    const QRectF rect = bounds();
    const qreal hairline = 1.0 / Screen::main().scale();
    qreal accessoryWidth = 0;
    if (m_accessoryView) {
        const QSizeF size = m_accessoryView->frame().size();
        accessoryWidth = size.width() + 15;
        m_accessoryView->setFrame(QRectF(rect.right() - 15 - size.width(),
                                         rect.top() + (rect.height() - size.height()) / 2, size.width(),
                                         size.height()));
    } else if (m_accessoryType != AccessoryType::None) {
        accessoryWidth = kAccessoryWidth;
    }
    const qreal contentHeight = rect.height() - (m_separator.bottom ? hairline : 0);
    contentView()->setFrame(QRectF(rect.left(), rect.top(), rect.width() - accessoryWidth, contentHeight));
    if (m_backgroundView)
        m_backgroundView->setFrame(rect);
    if (m_selectedBackgroundView)
        m_selectedBackgroundView->setFrame(rect);
}

void TableViewCell::draw(QPainter &painter)
{
    const QRectF rect = bounds();
    if (showsHighlight() && !m_selectedBackgroundView)
        painter.fillRect(rect, kHighlightColor);
    if (m_accessoryType != AccessoryType::None && !m_accessoryView)
        drawAccessory(painter, QRectF(rect.right() - kAccessoryWidth, rect.top(), kAccessoryWidth, rect.height()));
    const qreal hairline = 1.0 / Screen::main().scale();
    if (m_separator.top)
        painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), hairline), m_separator.color);
    if (m_separator.bottom) {
        const QMarginsF inset = m_customSeparatorInset ? m_separatorInset : m_separator.bottomInset;
        painter.fillRect(QRectF(rect.left() + inset.left(), rect.bottom() - hairline,
                                rect.width() - inset.left() - inset.right(), hairline),
                         m_separator.color);
    }
}

void TableViewCell::drawAccessory(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(area.right() - 19, area.center().y());
    QPainterPath path;
    if (m_accessoryType == AccessoryType::Checkmark) {
        painter.setPen(QPen(kCheckmarkColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        path.moveTo(centre + QPointF(-6, 0));
        path.lineTo(centre + QPointF(-2, 4));
        path.lineTo(centre + QPointF(6, -5));
    } else {
        painter.setPen(QPen(kAccessoryColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        path.moveTo(centre + QPointF(-2.5, -6));
        path.lineTo(centre + QPointF(3.5, 0));
        path.lineTo(centre + QPointF(-2.5, 6));
    }
    painter.drawPath(path);
    painter.restore();
}

TableView *TableViewCell::table() const
{
    return qobject_cast<TableView *>(superview());
}

bool TableViewCell::canBeTapped() const
{
    return table() && table()->allowsSelection();
}

void TableViewCell::wasTapped()
{
    if (TableView *owner = table())
        owner->cellWasTapped(this);
}

} // namespace pf
