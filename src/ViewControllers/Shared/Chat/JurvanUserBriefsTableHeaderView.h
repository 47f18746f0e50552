#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QMarginsF>
#include <QPointer>

namespace pf {
class ScrollView;
} // namespace pf

// A table header presenting one subject in brief: a ringed round avatar and up to four centred
// lines under it, over a decorative picture 320 × 425 points standing on the header's bottom
// edge. Pulled down, the table shows the picture's upper part above the header; the owner
// forwards its scrolling (userHomeTitleScrollViewDidScroll), which stops the pull at
// kPullStop. Subclasses fill the views; the owner sizes the header with sizeToFit afterwards.
//
// Qt clips a view to its parent, so while the header sits in a table the picture is placed in
// the table, just behind the header, rather than in the header itself.
class JurvanUserBriefsTableHeaderView : public pf::View
{
    Q_OBJECT

public:
    static constexpr QSizeF kBackgroundSize{320, 425};
    static constexpr qreal kRingSide = 90;
    static constexpr qreal kRingTop = 35;
    static constexpr qreal kRingInset = 7.5;
    static constexpr qreal kLineGap = 4;
    static constexpr qreal kPullStop = 170;

    explicit JurvanUserBriefsTableHeaderView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanUserBriefsTableHeaderView() override;

    pf::ImageView *backgroundImageView() const { return m_backgroundImageView; }
    pf::View *foregroundView() const { return m_foregroundView; }
    pf::ImageView *ringImageView() const { return m_ringImageView; }
    pf::ImageView *avatarImageView() const { return m_avatarImageView; }
    pf::View *textsWrapView() const { return m_textsWrapView; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::Label *subdetailTextLabel() const { return m_subdetailTextLabel; }
    pf::Label *moreDetailTextLabel() const { return m_moreDetailTextLabel; }

    QMarginsF textInset() const { return m_textInset; }
    // Taken at the next layout.
    void setTextInset(const QMarginsF &inset) { m_textInset = inset; }

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void userHomeTitleScrollViewDidScroll(pf::ScrollView *scrollView);

protected:
    void layoutSubviews() override;
    void didMoveToSuperview() override;

private:
    static pf::Label *makeLabel(const QFont &font, const QColor &color, pf::View *parent);
    void placeBackground();
    void layoutRing();
    void layoutLines();

    QPointer<pf::ImageView> m_backgroundImageView;
    pf::View *m_foregroundView;
    pf::ImageView *m_ringImageView;
    pf::ImageView *m_avatarImageView;
    pf::View *m_textsWrapView;
    pf::Label *m_textLabel;
    pf::Label *m_detailTextLabel;
    pf::Label *m_subdetailTextLabel;
    pf::Label *m_moreDetailTextLabel;
    QMarginsF m_textInset{15, 12, 15, 32};
};
