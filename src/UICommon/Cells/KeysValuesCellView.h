#pragma once

#include "UICommon/Cells/JurvanKeyValueCell.h"

#include <QColor>
#include <QFont>
#include <QVariantList>

#include <functional>

// A block of key/value lines from two parallel arrays, all in one colour, font and pair of
// alignments. Keys and values are strings or attributed texts (AttributedText) in QVariants;
// anything else is kept as the empty string. The block shows min(keys, values) lines, reusing
// its line views by position.
class KeysValuesCellView : public JurvanCellView
{
    Q_OBJECT

public:
    using VerticalAlignment = JurvanKeyValueCell::VerticalAlignment;
    using PairBlock = std::function<void(const QVariant &a, const QVariant &b, qsizetype index, bool *stop)>;

    explicit KeysValuesCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // Calls the block for each index below the shorter array's count, until it sets stop.
    static void enumerateObjectsBothInArray(const QVariantList &a, const QVariantList &b, const PairBlock &block);
    // The object when it is a string or an attributed text, else the empty string.
    static QVariant validObjectFromObject(const QVariant &object);

    // The line view at the index, or a new one appended to the block.
    JurvanKeyValueCell *dequeueReusableCellViewWithIndex(qsizetype index);
    void cleanupSubcellViewsIfNeeded();
    void reloadData();
    void layoutSubcellViews();

    // Appends without reloading.
    void addValue(const QVariant &value, const QVariant &key);
    // Appends and reloads unless the key is there already.
    void addValueIfNeeded(const QVariant &value, const QVariant &key);
    // Replaces every pair (surplus entries of the longer array dropped) and reloads.
    void setValues(const QVariantList &values, const QVariantList &keys);

    const QVariantList &keys() const { return m_keys; }
    const QVariantList &values() const { return m_values; }
    QList<JurvanKeyValueCell *> lineViews() const;

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    // Applied to the lines at the next reload.
    VerticalAlignment keysVerticalAlignment() const { return m_keysAlignment; }
    void setKeysVerticalAlignment(VerticalAlignment alignment) { m_keysAlignment = alignment; }
    VerticalAlignment valuesVerticalAlignment() const { return m_valuesAlignment; }
    void setValuesVerticalAlignment(VerticalAlignment alignment) { m_valuesAlignment = alignment; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    qsizetype lineCount() const { return std::min(m_keys.size(), m_values.size()); }
    // Line i shows key i and value i in the block's colour and font.
    void fillLine(JurvanKeyValueCell *line, qsizetype index) const;
    void refillLines();

    pf::View *m_cellViewsWrapper;
    QVariantList m_keys;
    QVariantList m_values;
    QColor m_textColor;
    QFont m_font;
    VerticalAlignment m_keysAlignment = VerticalAlignment::Top;
    VerticalAlignment m_valuesAlignment = VerticalAlignment::Top;
};
