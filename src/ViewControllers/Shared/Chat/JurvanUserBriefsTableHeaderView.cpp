/*
 * Lays out a header with an avatar in a ring, four labels stacked below it and a background
 * picture of fixed size. Because Qt clips a child to its parent, placeBackground moves the picture
 * into the header's superview, directly below the header, where it can reach past the header's
 * edges. layoutSubviews then places the ring and the lines, while sizeThatFits adds up the same
 * parts to tell the height they need.
 */
#include "ViewControllers/Shared/Chat/JurvanUserBriefsTableHeaderView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "UICategories/UIFontItalicFont.h"
#include "UICategories/UIViewFrameIfChanged.h"

#include <cmath>
#include <limits>

namespace {

// Zero for an empty label, which lets sizeThatFits leave out the gap as well. The narrowing to
// float drops tiny excesses before rounding up: 15.0000000001 gives 15, not 16.
qreal ceilHeight(const pf::Label *label, const QSizeF &within)
{
    return label->text().isEmpty() ? 0 : std::ceil(float(label->sizeThatFits(within).height()));
}

} // namespace

// The labels are added to m_textsWrapView while the members are initialised, so that member must
// be declared before them.
JurvanUserBriefsTableHeaderView::JurvanUserBriefsTableHeaderView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_backgroundImageView(new pf::ImageView(pf::ImageCatalog::shared().named(QStringLiteral("background_groupDetail")))),
      m_foregroundView(new pf::View),
      m_ringImageView(new pf::ImageView(pf::ImageCatalog::shared().named(QStringLiteral("image_ring_groupDetail")))),
      m_avatarImageView(new pf::ImageView),
      m_textsWrapView(new pf::View),
      m_textLabel(makeLabel(pf::Font::boldSystem(18), Qt::white, m_textsWrapView)),
      m_detailTextLabel(makeLabel(UIFontItalicFont::italic(pf::Font::system(12)), skinColor(SkinPalette::b),
                                  m_textsWrapView)),
      m_subdetailTextLabel(makeLabel(pf::Font::system(15), Qt::white, m_textsWrapView)),
      m_moreDetailTextLabel(makeLabel(pf::Font::system(15), Qt::white, m_textsWrapView))
{
    m_backgroundImageView->setFrame(QRectF(QPointF(), kBackgroundSize));
    m_backgroundImageView->setUserInteractionEnabled(false);
    addSubview(m_backgroundImageView);
    addSubview(m_foregroundView);
    m_foregroundView->addSubview(m_ringImageView);
    m_ringImageView->addSubview(m_avatarImageView);
    m_foregroundView->addSubview(m_textsWrapView);
    m_textsWrapView->setClipsToBounds(true);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_detailTextLabel->setTextAlignment(pf::TextAlignment::Center);
    m_detailTextLabel->setNumberOfLines(0);
}

// A picture that is still a child of the header is deleted with the other children. The pointer is
// null if the superview was destroyed first and took the picture along.
JurvanUserBriefsTableHeaderView::~JurvanUserBriefsTableHeaderView()
{
    // In a table the picture lives beside the header; it goes with it.
    if (m_backgroundImageView && m_backgroundImageView->superview() != this)
        delete m_backgroundImageView.data();
}

pf::Label *JurvanUserBriefsTableHeaderView::makeLabel(const QFont &font, const QColor &color, pf::View *parent)
{
    auto *label = new pf::Label;
    label->setFont(font);
    label->setTextColor(color);
    parent->addSubview(label);
    return label;
}

void JurvanUserBriefsTableHeaderView::didMoveToSuperview()
{
    placeBackground();
}

void JurvanUserBriefsTableHeaderView::layoutSubviews()
{
    placeBackground();
    UIViewFrameIfChanged::set(m_foregroundView, bounds());
    layoutRing();
    const QSizeF size = bounds().size();
    // The texts get the space between the ring and the lower inset; lines that need more are cut
    // off by the wrap view's clipping.
    const qreal top = kRingTop + kRingSide + m_textInset.top();
    UIViewFrameIfChanged::set(m_textsWrapView,
                              QRectF(m_textInset.left(), top, size.width() - m_textInset.left() - m_textInset.right(),
                                     size.height() - top - m_textInset.bottom()));
    layoutLines();
}

void JurvanUserBriefsTableHeaderView::placeBackground()
{
    if (!m_backgroundImageView)
        return;
    // Without a superview the picture comes back into the header, at index 0 so that it stays
    // behind the foreground.
    pf::View *host = superview() ? superview() : this;
    if (m_backgroundImageView->superview() != host) {
        if (host == this)
            insertSubview(m_backgroundImageView, 0);
        else
            host->insertSubviewBelow(m_backgroundImageView, this);
    }
    // The picture's frame is in its host's coordinates, so the header's own origin counts only
    // when the host is the superview.
    const QPointF origin = host == this ? QPointF() : frame().topLeft();
    const QSizeF size = bounds().size();
    // Centred across and aligned to the header's bottom edge: a picture 100 points taller than the
    // header begins 100 points above its top.
    UIViewFrameIfChanged::set(
        m_backgroundImageView,
        QRectF(origin + QPointF((size.width() - kBackgroundSize.width()) / 2, size.height() - kBackgroundSize.height()),
               kBackgroundSize));
}

void JurvanUserBriefsTableHeaderView::layoutRing()
{
    const QRectF ring((bounds().width() - kRingSide) / 2, kRingTop, kRingSide, kRingSide);
    // The radii and the avatar's frame depend only on the ring's size, so an unchanged ring needs
    // none of the steps below. Half the width as radius makes both views round.
    if (m_ringImageView->frame() == ring)
        return;
    m_ringImageView->setFrame(ring);
    m_ringImageView->setCornerRadius(ring.width() / 2);
    m_ringImageView->setClipsToBounds(true);
    m_avatarImageView->setFrame(QRectF(QPointF(), ring.size()).adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset));
    m_avatarImageView->setCornerRadius(m_avatarImageView->frame().width() / 2);
    m_avatarImageView->setClipsToBounds(true);
}

void JurvanUserBriefsTableHeaderView::layoutLines()
{
    const qreal width = m_textsWrapView->bounds().width();
    const qreal unlimited = std::numeric_limits<qreal>::max();
    // y is the bottom of the last line placed. An empty label gets an empty frame and leaves y
    // alone. With a title 22 high and a detail 15 high, the detail starts at 22 + kLineGap and the
    // subdetail at 37 + 2 * kLineGap; the last label follows the subdetail without a gap.
    qreal y = 0;
    auto place = [&y](pf::Label *label, const QRectF &frame) {
        UIViewFrameIfChanged::set(label, label->text().isEmpty() ? QRectF() : frame);
        if (!label->text().isEmpty())
            y = frame.bottom();
    };
    place(m_textLabel, QRectF(0, 0, width, std::ceil(pf::Font::lineHeight(m_textLabel->font()))));
    if (!m_detailTextLabel->text().isEmpty())
        y += kLineGap;
    place(m_detailTextLabel, QRectF(0, y, width, ceilHeight(m_detailTextLabel, QSizeF(width, unlimited))));
    if (!m_subdetailTextLabel->text().isEmpty())
        y += kLineGap;
    for (pf::Label *label : {m_subdetailTextLabel, m_moreDetailTextLabel}) {
        // These two labels are centred by their frames, at their natural width. A text wider than
        // the wrap view gets a negative x and loses both ends to the clipping.
        const QSizeF natural = label->sizeThatFits(QSizeF(unlimited, unlimited));
        const QSizeF size(std::ceil(natural.width()), std::ceil(natural.height()));
        place(label, QRectF(QPointF((width - size.width()) / 2, y), size));
    }
}

QSizeF JurvanUserBriefsTableHeaderView::sizeThatFits(const QSizeF &size) const
{
    // A width of zero or less means the application frame's width, and such a height means no
    // limit. The height only bounds the measuring of the first two labels; the result may exceed
    // it.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    const qreal height = size.height() > 0 ? size.height() : std::numeric_limits<qreal>::max();
    const qreal innerWidth = width - m_textInset.left() - m_textInset.right();
    qreal total = m_textInset.top() + kRingTop + kRingSide;
    if (!m_textLabel->text().isEmpty())
        total += std::ceil(m_textLabel->sizeThatFits(QSizeF(std::numeric_limits<qreal>::max(), height)).height());
    const qreal detail = ceilHeight(m_detailTextLabel, QSizeF(innerWidth, height));
    // The gap counts only with a text, as in layoutLines; a difference between the two would leave
    // spare room or cut off the last line.
    total += detail > 0 ? detail + kLineGap : 0;
    if (!m_subdetailTextLabel->text().isEmpty())
        total += std::ceil(pf::Font::lineHeight(m_subdetailTextLabel->font())) + kLineGap;
    if (!m_moreDetailTextLabel->text().isEmpty())
        total += std::ceil(pf::Font::lineHeight(m_moreDetailTextLabel->font()));
    return QSizeF(width, total + m_textInset.bottom());
}

void JurvanUserBriefsTableHeaderView::userHomeTitleScrollViewDidScroll(pf::ScrollView *scrollView)
{
    // Pulling down makes the offset negative. Past the stop it is set back while x is kept: with a
    // stop of 100, an offset of -130 becomes -100.
    if (scrollView && scrollView->contentOffset().y() <= -kPullStop)
        scrollView->setContentOffset(QPointF(scrollView->contentOffset().x(), -kPullStop));
}
