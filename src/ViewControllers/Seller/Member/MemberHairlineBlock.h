#pragma once

#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/View.h"

#include <QPointer>

namespace pf {
class Label;
class TextView;
} // namespace pf

// The white band of the membership screens, with hairlines of skin colour "k" along its top and
// bottom edges, kept there at any height.
class MemberHairlineBlock : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHairline = 0.5;
    static constexpr qreal kIntroInset = 10;

    explicit MemberHairlineBlock(const QRectF &frame, QWidget *parent = nullptr);

    // A block holding the member intro in a read-only text view inset 10 points, which scrolls
    // a long intro inside the block.
    static MemberHairlineBlock *introBlock(const QRectF &frame, const QString &intro, QWidget *parent);
    // The grey caption "会员介绍" with its white shadow, sized to fit, at the origin.
    static pf::Label *introCaption(const QPointF &origin, QWidget *parent);

    pf::TextView *textView() const { return m_textView; }

protected:
    void layoutSubviews() override;

private:
    pf::View *m_topLine;
    pf::View *m_bottomLine;
    QPointer<pf::TextView> m_textView;
};
