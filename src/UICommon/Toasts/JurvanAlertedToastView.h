#pragma once

#include "Platform/UI/View.h"
#include "UICommon/Toasts/JurvanToastView.h"

#include <QVariant>

class JurvanToastViewWrapperView;

namespace pf {
class Label;
} // namespace pf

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
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }

    // Each a QString (in the card's looks), an AttributedText (in its first run's looks) or
    // anything else (no line).
    void setAttributedOrTitle(const QVariant &title, const QVariant &text, const QVariant &detail);

    // The three lines' height at the width, with the gaps before a middle or detail line.
    qreal textsHeightWithConstrainedWidth(qreal width) const;
    // The argument is not used.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QList<pf::Label *> labels() const { return {m_titleLabel, m_textLabel, m_detailTextLabel}; }
    static void setLine(pf::Label *label, const QVariant &value, bool marked);

    JurvanToastViewWrapperView *m_contentView;
    pf::Label *m_titleLabel;
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
};
