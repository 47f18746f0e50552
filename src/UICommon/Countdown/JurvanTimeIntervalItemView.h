#pragma once

#include "Platform/UI/View.h"

#include <QFont>
#include <QMarginsF>

#include <optional>

class JurvanTagLabel;
class JurvanTimeIntervalItem;

namespace pf {
class Label;
} // namespace pf

// The view of one countdown unit: the number in a rounded box widened by its insets, then the
// unit text after a gap. Measures itself from its labels' sizes, rounded up.
class JurvanTimeIntervalItemView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanTimeIntervalItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanTagLabel *intervalLabel() const { return m_intervalLabel; }
    pf::Label *textLabel() const { return m_textLabel; }
    qreal interstitialGap() const { return m_interstitialGap; }
    void setInterstitialGap(qreal gap) { m_interstitialGap = gap; }
    // Only left and right widen the box.
    QMarginsF intervalTextInsets() const { return m_intervalTextInsets; }
    void setIntervalTextInsets(const QMarginsF &insets) { m_intervalTextInsets = insets; }
    std::optional<QFont> font() const { return m_font; }
    // Both labels' font, once set.
    void setFont(const std::optional<QFont> &font);
    // Shows the item's texts and colours; the item is not kept.
    void setItem(const JurvanTimeIntervalItem &item);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QSizeF numberSize() const;
    QSizeF unitSize() const;
    qreal boxWidth() const;

    JurvanTagLabel *m_intervalLabel;
    pf::Label *m_textLabel;
    qreal m_interstitialGap = 2;
    QMarginsF m_intervalTextInsets{3, 0, 3, 0};
    std::optional<QFont> m_font;
};
