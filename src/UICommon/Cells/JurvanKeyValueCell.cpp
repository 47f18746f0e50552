#include "UICommon/Cells/JurvanKeyValueCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <limits>

JurvanKeyValueCell::JurvanKeyValueCell(const QRectF &frame, QWidget *parent) : JurvanCellView(frame, parent)
{
    setContentInsets(QMarginsF());
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    const QColor color = JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b);
    for (RLBAttributedLabel *label : {textLabel(), detailTextLabel()}) {
        label->setTextColor(color);
        label->setFont(pf::Font::system(11));
    }
}

void JurvanKeyValueCell::setKey(const QString &key, const QString &value)
{
    textLabel()->setText(key);
    detailTextLabel()->setText(value);
    setNeedsLayout();
}

QString JurvanKeyValueCell::key() const
{
    return textLabel()->text();
}

QString JurvanKeyValueCell::value() const
{
    return detailTextLabel()->text();
}

void JurvanKeyValueCell::setKeyContentVerticalAlignment(VerticalAlignment alignment)
{
    if (alignment == m_keyAlignment)
        return;
    m_keyAlignment = alignment;
    setNeedsLayout();
}

void JurvanKeyValueCell::setValueContentVerticalAlignment(VerticalAlignment alignment)
{
    if (alignment == m_valueAlignment)
        return;
    m_valueAlignment = alignment;
    setNeedsLayout();
}

qreal JurvanKeyValueCell::alignedY(VerticalAlignment alignment, const QRectF &rect, qreal height)
{
    switch (alignment) {
    case VerticalAlignment::Center:
    case VerticalAlignment::Fill:
        return rect.top() + PointRounding::nearest((rect.height() - height) * 0.5);
    case VerticalAlignment::Bottom:
        return rect.bottom() - height;
    case VerticalAlignment::Top:
        break;
    }
    return rect.top();
}

void JurvanKeyValueCell::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF r = contentRect();
    const QSizeF key = textLabel()->sizeThatFits(QSizeF(r.width() * 0.5, r.height()));
    const qreal keyWidth = PointRounding::up(std::min(key.width(), r.width() * 0.5));
    const qreal keyHeight = std::min(PointRounding::up(key.height()), r.height());
    textLabel()->setFrame(QRectF(r.x(), alignedY(m_keyAlignment, r, keyHeight), keyWidth, keyHeight));

    const QRectF valueArea = r.adjusted(keyWidth, 0, 0, 0);
    const QSizeF value = detailTextLabel()->sizeThatFits(valueArea.size());
    const qreal valueWidth = std::min(PointRounding::up(value.width()), valueArea.width());
    const qreal valueHeight = std::min(PointRounding::up(value.height()), r.height());
    detailTextLabel()->setFrame(
        QRectF(valueArea.x(), alignedY(m_valueAlignment, r, valueHeight), valueWidth, valueHeight));
}

QSizeF JurvanKeyValueCell::sizeThatFits(const QSizeF &size) const
{
    const qreal w = fittingWidth(size.width());
    const qreal available = w - contentInsets().left() - contentInsets().right();
    const qreal unlimited = std::numeric_limits<double>::max();
    const QSizeF key = textLabel()->sizeThatFits(QSizeF(available * 0.5, unlimited));
    const QSizeF value = detailTextLabel()->sizeThatFits(QSizeF(available - PointRounding::up(key.width()), unlimited));
    const qreal height = std::max(PointRounding::up(key.height()), PointRounding::up(value.height()));
    return QSizeF(w, height + contentInsets().top() + contentInsets().bottom());
}
