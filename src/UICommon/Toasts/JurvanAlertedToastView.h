#pragma once

#include "Platform/UI/View.h"
#include "UICommon/Toasts/JurvanToastView.h"

#include <QVariant>

class JurvanToastViewWrapperView;
class RLBAttributedLabel;

// A rounded light card of up to three centred lines: a title, a highlighted middle line and a
// detail line; an empty line takes no room. Between 170.5 and 210 points wide, at least 113
// high, measured from its labels.
class JurvanAlertedToastView : public pf::View, public JurvanToastView
{
    Q_OBJECT

public:
    static inline const QColor CardColor = QColor::fromRgbF(238 / 255.0, 238 / 255.0, 238 / 255.0, 0.9);
    static inline const QColor MarkedColor{23, 132, 253};
    static constexpr qreal kMinWidth = 170.5;
    static constexpr qreal kMaxWidth = 210;
    static constexpr qreal kLineGap = 10;

    explicit JurvanAlertedToastView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanToastViewWrapperView *contentView() const { return m_contentView; }
    RLBAttributedLabel *titleLabel() const { return m_titleLabel; }
    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }

    // Each a QString (in the card's text looks, JurvanToast's common or marked attributes), an
    // AttributedText (as it is; the label's font and colour where it sets none) or anything else
    // (no line).
    void setAttributedOrTitle(const QVariant &title, const QVariant &text, const QVariant &detail);

    // The three lines' height at the width, with the gaps before a middle or detail line.
    qreal textsHeightWithConstrainedWidth(qreal width) const;
    // The argument is not used.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QList<RLBAttributedLabel *> labels() const { return {m_titleLabel, m_textLabel, m_detailTextLabel}; }
    static void setLine(RLBAttributedLabel *label, const QVariant &value, bool marked);

    JurvanToastViewWrapperView *m_contentView;
    RLBAttributedLabel *m_titleLabel;
    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
};
