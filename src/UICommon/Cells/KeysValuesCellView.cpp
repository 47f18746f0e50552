#include "UICommon/Cells/KeysValuesCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UICommon/Cells/KeysValuesCellViewExtensions.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

KeysValuesCellView::KeysValuesCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_cellViewsWrapper(new pf::View(contentView())),
      m_textColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b)),
      m_font(pf::Font::system(13))
{
    setContentInsets(QMarginsF(8, 8, 8, 8));
    setBetweenTextLabelsGap(4);
    topSeparator()->setHidden(false);
}

void KeysValuesCellView::enumerateObjectsBothInArray(const QVariantList &a, const QVariantList &b,
                                                     const PairBlock &block)
{
    if (!block)
        return;
    bool stop = false;
    const qsizetype count = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < count && !stop; ++i)
        block(a.at(i), b.at(i), i, &stop);
}

QVariant KeysValuesCellView::validObjectFromObject(const QVariant &object)
{
    return KeysValuesCellViewExtensions::isText(object) ? object : QVariant(QString(""));
}

QList<JurvanKeyValueCell *> KeysValuesCellView::lineViews() const
{
    QList<JurvanKeyValueCell *> lines;
    for (pf::View *view : m_cellViewsWrapper->subviews()) {
        if (auto *line = qobject_cast<JurvanKeyValueCell *>(view))
            lines.append(line);
    }
    return lines;
}

JurvanKeyValueCell *KeysValuesCellView::dequeueReusableCellViewWithIndex(qsizetype index)
{
    const QList<JurvanKeyValueCell *> lines = lineViews();
    if (index >= 0 && index < lines.size())
        return lines.at(index);
    return new JurvanKeyValueCell(QRectF(), m_cellViewsWrapper);
}

void KeysValuesCellView::cleanupSubcellViewsIfNeeded()
{
    const QList<JurvanKeyValueCell *> lines = lineViews();
    for (qsizetype i = lineCount(); i < lines.size(); ++i) {
        lines.at(i)->removeFromSuperview();
        lines.at(i)->deleteLater();
    }
}

// The look goes first: a plain text takes the label's font and colour as it is set.
void KeysValuesCellView::fillLine(JurvanKeyValueCell *line, qsizetype index) const
{
    for (RLBAttributedLabel *label : {line->textLabel(), line->detailTextLabel()}) {
        label->setTextColor(m_textColor);
        label->setFont(m_font);
    }
    KeysValuesCellViewExtensions::setTextOrAttributed(line->textLabel(), m_keys.value(index));
    KeysValuesCellViewExtensions::setTextOrAttributed(line->detailTextLabel(), m_values.value(index));
    line->setNeedsLayout();
}

void KeysValuesCellView::refillLines()
{
    const QList<JurvanKeyValueCell *> lines = lineViews();
    for (qsizetype i = 0; i < lines.size(); ++i)
        fillLine(lines.at(i), i);
}

void KeysValuesCellView::reloadData()
{
    cleanupSubcellViewsIfNeeded();
    for (qsizetype i = 0; i < lineCount(); ++i) {
        JurvanKeyValueCell *line = dequeueReusableCellViewWithIndex(i);
        line->setKeyContentVerticalAlignment(m_keysAlignment);
        line->setValueContentVerticalAlignment(m_valuesAlignment);
        fillLine(line, i);
    }
    setNeedsLayout();
}

void KeysValuesCellView::layoutSubcellViews()
{
    const qreal width = m_cellViewsWrapper->bounds().width();
    qreal y = 0;
    for (JurvanKeyValueCell *line : lineViews()) {
        const QSizeF size = line->sizeThatFits(QSizeF(width, 0));
        line->setFrame(QRectF(QPointF(0, y), size));
        y += size.height() + betweenTextLabelsGap();
    }
}

void KeysValuesCellView::addValue(const QVariant &value, const QVariant &key)
{
    m_keys.append(validObjectFromObject(key));
    m_values.append(validObjectFromObject(value));
}

void KeysValuesCellView::addValueIfNeeded(const QVariant &value, const QVariant &key)
{
    if (m_keys.contains(key))
        return;
    addValue(value, key);
    reloadData();
}

void KeysValuesCellView::setValues(const QVariantList &values, const QVariantList &keys)
{
    m_keys.clear();
    m_values.clear();
    enumerateObjectsBothInArray(keys, values, [this](const QVariant &key, const QVariant &value, qsizetype, bool *) {
        addValue(value, key);
    });
    reloadData();
}

void KeysValuesCellView::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    refillLines();
}

void KeysValuesCellView::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    refillLines();
}

void KeysValuesCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    m_cellViewsWrapper->setFrame(contentRect());
    layoutSubcellViews();
}

QSizeF KeysValuesCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal w = fittingWidth(size.width());
    const qreal available = w - contentInsets().left() - contentInsets().right();
    const QList<JurvanKeyValueCell *> lines = lineViews();
    qreal height = 0;
    for (JurvanKeyValueCell *line : lines)
        height += line->sizeThatFits(QSizeF(available, 0)).height();
    if (lines.size() > 1)
        height += betweenTextLabelsGap() * qreal(lines.size() - 1);
    if (height > 0)
        height += contentInsets().top() + contentInsets().bottom();
    return QSizeF(w, height);
}
