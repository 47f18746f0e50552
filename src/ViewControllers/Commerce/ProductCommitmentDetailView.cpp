/*
 * Builds and lays out a card of commitments over a dimmed mask. The constructor creates and
 * measures the rows and explanations once; layoutSubviews then stacks them from the top down and
 * centres the finished card. Titles and explanations sit in two parallel lists, joined by index. A
 * tap on the mask and the button take the same path to the delegate, which has to do the
 * dismissing.
 */
#include "ViewControllers/Commerce/ProductCommitmentDetailView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/Commerce/ProductCommitmentInfo.h"

#include <algorithm>
#include <limits>

namespace {

const QColor kTextColor(67, 67, 67);
const QColor kCommitmentColor(21, 134, 251);
const QColor kButtonColor(0, 121, 255);
constexpr float kMaskAlpha = 0.7f;
constexpr float kCardAlpha = 0.9f;
constexpr qreal kCardCornerRadius = 5;
constexpr qreal kBadgeSide = 16;
constexpr qreal kBadgeGap = 2;
constexpr qreal kTitleTop = 20;
constexpr qreal kListTop = 23; // below the title
// Centres the explanation column in the card: (271 - 218) / 2 = 26.5. Change it together with
// CardWidth or DetailWidth.
constexpr qreal kTextLeft = 26.5;
constexpr qreal kDetailTop = 17.5; // below its commitment
constexpr qreal kItemGap = 17; // below an explanation
constexpr qreal kSeparatorTop = 22;
constexpr qreal kSeparatorHeight = 0.5;
constexpr qreal kButtonHeight = 43;

// Works on its own copy of the colour. The alpha goes into a background colour, not the view's
// opacity, so the texts on the card stay fully opaque.
QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

pf::Label *newLabel(pf::View *parent, const QString &text, qreal fontSize, const QColor &color)
{
    auto *label = new pf::Label(parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(color);
    label->setText(text);
    return label;
}

} // namespace

// The title label takes m_containerView as its parent in the initializer list, which works because
// the container is declared before it. Mask and card are siblings, and the mask is created first
// so that the card lies above it.
ProductCommitmentDetailView::ProductCommitmentDetailView(const QStringList &commitments, const QStringList &details,
                                                         QWidget *parent)
    : pf::View(QRectF(), parent), m_maskView(new pf::View(this)), m_containerView(new pf::View(this)),
      m_titleLabel(newLabel(m_containerView, QStringLiteral("商家保证"), 16, kTextColor))
{
    m_maskView->setBackgroundColor(withAlpha(Qt::black, kMaskAlpha));
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { maskTapped(); });
    m_maskView->addGestureRecognizer(tap);
    m_maskView->setUserInteractionEnabled(true);

    m_containerView->setBackgroundColor(withAlpha(Qt::white, kCardAlpha));
    m_containerView->setCornerRadius(kCardCornerRadius);
    m_containerView->setClipsToBounds(true);
    for (qsizetype i = 0; i < commitments.size(); ++i) {
        m_titleViews << newTitleRow(commitments.at(i));
        // value() falls back to the title only when the index is past the end; an explanation that
        // is present but empty stays empty.
        m_detailViews << newDetailLabel(details.value(i, commitments.at(i)));
    }
    m_seperator = new pf::View(m_containerView);
    m_seperator->setBackgroundColor(skinColor(SkinPalette::k));
    m_button = new pf::Button(pf::Button::Type::Custom, m_containerView);
    m_button->setTitle(QStringLiteral("知道了"));
    m_button->setTitleColor(kButtonColor);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
}

// Row height is the larger of badge and text, and both are centred in it. A title of 56 by 17
// gives a row 16 + 2 + 56 = 74 wide and 17 high, with the badge at y 0.5 and the text at x 18. The
// origin stays 0,0 until layoutSubviews places the row.
pf::View *ProductCommitmentDetailView::newTitleRow(const QString &commitment)
{
    auto *row = new pf::View(m_containerView);
    auto *badge = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(ProductCommitmentInfo::BadgeImageName), row);
    pf::Label *title = newLabel(row, commitment, 14, kCommitmentColor);
    const QSizeF text = PointRounding::up(title->sizeThatFits(QSizeF()));
    const qreal height = std::max(kBadgeSide, text.height());
    badge->setFrame(QRectF(0, (height - kBadgeSide) / 2, kBadgeSide, kBadgeSide));
    title->setFrame(QRectF(QPointF(kBadgeSide + kBadgeGap, (height - text.height()) / 2), text));
    row->setFrame(QRectF(0, 0, kBadgeSide + kBadgeGap + text.width(), height));
    return row;
}

pf::Label *ProductCommitmentDetailView::newDetailLabel(const QString &detail)
{
    pf::Label *label = newLabel(m_containerView, detail, 14, kTextColor);
    label->setNumberOfLines(0);
    label->setLineBreakMode(pf::LineBreakMode::WordWrap);
    // Unlimited height lets the text wrap to as many lines as it needs; the width is then capped
    // at 218, so a short explanation keeps its narrower natural width.
    const QSizeF fit = label->sizeThatFits(QSizeF(DetailWidth, std::numeric_limits<qreal>::max()));
    label->setFrame(QRectF(QPointF(), PointRounding::up(QSizeF(std::min(fit.width(), DetailWidth), fit.height()))));
    return label;
}

void ProductCommitmentDetailView::maskTapped()
{
    // Without a delegate the tap does nothing and the popup stays.
    if (ProductCommitmentDetailViewDelegate *delegate = m_delegate.get())
        delegate->productCommitmentDetailViewWillDismiss(this);
}

void ProductCommitmentDetailView::buttonTapped()
{
    if (ProductCommitmentDetailViewDelegate *delegate = m_delegate.get())
        delegate->productCommitmentDetailViewWillDismiss(this);
}

void ProductCommitmentDetailView::layoutSubviews()
{
    pf::View::layoutSubviews();
    m_maskView->setFrame(bounds());
    const QSizeF title = PointRounding::up(m_titleLabel->sizeThatFits(QSizeF()));
    m_titleLabel->setFrame(QRectF(QPointF((CardWidth - title.width()) / 2, kTitleTop), title));
    qreal y = m_titleLabel->frame().bottom() + kListTop;
    // Only origins change here; sizes come from construction. With the title's bottom at 40 the
    // first row starts at 40 + 23 = 63, and each explanation's bottom sets the start of the next
    // row. Both lists must have equal length, as the constructor ensures.
    for (qsizetype i = 0; i < m_titleViews.size(); ++i) {
        pf::View *row = m_titleViews.at(i);
        row->setFrame(QRectF(QPointF(kTextLeft, y), row->frame().size()));
        pf::Label *detail = m_detailViews.at(i);
        detail->setFrame(QRectF(QPointF(kTextLeft, row->frame().bottom() + kDetailTop), detail->frame().size()));
        y = detail->frame().bottom() + kItemGap;
    }
    // The running y already includes the gap after the last explanation, so the line lies 17 + 22
    // = 39 below it.
    m_seperator->setFrame(QRectF(0, y + kSeparatorTop, CardWidth, kSeparatorHeight));
    m_button->setFrame(QRectF(0, m_seperator->frame().bottom(), CardWidth, kButtonHeight));
    // The card's height is known only once the button is placed, so centring comes last. It is not
    // limited to the view: a taller card overhangs equally above and below.
    QRectF card(0, 0, CardWidth, m_button->frame().bottom());
    card.moveCenter(m_maskView->frame().center());
    m_containerView->setFrame(card);
}
