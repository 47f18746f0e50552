/*
 * Draws one card from views that are created once, filled for each shop and placed by hand. The
 * constructor sets the images, colours and fonts, setForm writes the two texts that vary and asks
 * for a layout, and layoutSubviews works out the frames from the content view's current size. It
 * goes downwards, because the intro hangs on the measured caption and the arrow on the intro.
 */
#include "ViewControllers/Seller/Member/MemberCardTableViewCell.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

namespace {

constexpr qreal kInset = 15;
constexpr qreal kShopTop = 10;
constexpr qreal kShopHeight = 18;
constexpr qreal kCellIntroCaptionTop = 45;
constexpr qreal kCardIntroGap = 5;
// On a cell 320 wide the free width is 320 - 15 - 20 - 11 - 10 = 264, exactly this cap. Wider
// cells keep 264 and narrower ones shrink the intro.
constexpr qreal kIntroMaxWidth = 264;
constexpr qreal kIntroBottomGap = 10;
constexpr qreal kArrowGap = 20;
constexpr qreal kArrowRight = 10;
constexpr QSizeF kArrowSize {11, 17};
constexpr qreal kHairline = 0.5;
constexpr qreal kBandCap = 10;
const QColor kLineColor(220, 220, 220);

} // namespace

// Members are built in the order the header declares them, and later siblings lie over earlier
// ones, so the band and body have to stay declared before the labels and lines.
MemberCardTableViewCell::MemberCardTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_band(new pf::ImageView(contentView())),
      m_body(new pf::View(contentView())),
      m_shopLabel(new RLBAttributedLabel(contentView())),
      m_seperatorLine(new pf::View(contentView())),
      m_introTitleLabel(new pf::Label(contentView())),
      m_memberIntroLabel(new pf::Label(contentView())),
      m_accessoryImageView(new pf::ImageView(contentView())),
      m_bottomLine(new pf::View(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(skinColor(SkinPalette::l));
    // The band's own colour shows through wherever the stretched picture is transparent.
    m_band->setBackgroundColor(skinColor(SkinPalette::d));
    // The outer 10 points at the left and right keep their shape while the middle stretches, so
    // the picture fits any cell width.
    m_band->setImage(pf::ImageCatalog::shared().named(BandImage).resizableWithCapInsets(QMarginsF(kBandCap, 0, kBandCap, 0)));
    m_band->setContentMode(pf::ImageView::ContentMode::ScaleToFill);
    m_body->setBackgroundColor(Qt::white);
    m_shopLabel->setNumberOfLines(1);
    m_seperatorLine->setBackgroundColor(kLineColor);
    m_introTitleLabel->setFont(pf::Font::system(12));
    m_introTitleLabel->setTextColor(skinColor(SkinPalette::b));
    m_introTitleLabel->setText(QStringLiteral("会员介绍"));
    m_memberIntroLabel->setFont(pf::Font::system(14));
    m_memberIntroLabel->setTextColor(skinColor(SkinPalette::a));
    m_memberIntroLabel->setNumberOfLines(2);
    m_memberIntroLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_accessoryImageView->setImage(pf::ImageCatalog::shared().named(QStringLiteral("icon_accessory_disclosure_indicator")));
    m_bottomLine->setBackgroundColor(kLineColor);
}

void MemberCardTableViewCell::setForm(const std::shared_ptr<JurvanShop> &form)
{
    // Compares pointers only, so a shop whose title changed in place is not written again.
    if (form == m_form)
        return;
    m_form = form;
    // Both runs are white to stand out on the band; only the weight sets the title apart from the
    // hint.
    AttributedText shop(QStringLiteral("店铺："), {{AttributedText::FontAttribute, pf::Font::system(15)},
                                                  {AttributedText::ForegroundColorAttribute, QColor(Qt::white)}});
    shop.append(form ? form->title : QString(), {{AttributedText::FontAttribute, pf::Font::boldSystem(15)},
                                                 {AttributedText::ForegroundColorAttribute, QColor(Qt::white)}});
    m_shopLabel->setAttributedText(shop);
    m_memberIntroLabel->setText(form ? form->memberIntro : QString());
    // The intro's height depends on its text, so a new shop needs new frames even in a cell of the
    // same size.
    setNeedsLayout();
}

void MemberCardTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const qreal width = contentView()->bounds().width();
    const qreal height = contentView()->bounds().height();
    // Band and body together take 35 + 66 = 101 points, the same as MemberCardRows::kCardHeight;
    // change them together.
    m_band->setFrame(QRectF(0, 0, width, kBandHeight));
    m_body->setFrame(QRectF(0, kBandHeight, width, kBodyHeight));
    m_shopLabel->setFrame(QRectF(kInset, kShopTop, width - 2 * kInset, kShopHeight));
    // Lies on the body's first half point, right under the band.
    m_seperatorLine->setFrame(QRectF(0, kBandHeight, width, kHairline));
    // Measured first: the next line moves the origin and keeps the size found here.
    m_introTitleLabel->sizeToFit();
    m_introTitleLabel->setFrame(QRectF(QPointF(kInset, kCellIntroCaptionTop), m_introTitleLabel->frame().size()));

    // A caption 15 high ends at 45 + 15 = 60, which puts the intro at 65.
    const qreal introTop = m_introTitleLabel->frame().bottom() + kCardIntroGap;
    const qreal introWidth = std::min(kIntroMaxWidth, width - kInset - kArrowGap - kArrowSize.width() - kArrowRight);
    const QSizeF fitted = m_memberIntroLabel->sizeThatFits(QSizeF(introWidth, height - introTop - kIntroBottomGap));
    // The fitted height is capped so that the intro ends at least 10 points above the cell's
    // bottom; a short text keeps its smaller height.
    m_memberIntroLabel->setFrame(QRectF(kInset, introTop, introWidth, std::min(fitted.height(), height - introTop - kIntroBottomGap)));
    const QRectF intro = m_memberIntroLabel->frame();
    // Centred on the intro, not on the cell: an intro from 65 to 85 has its centre at 75, so the
    // arrow's top is 75 - 8.5 = 66.5. This has to follow the intro's frame.
    m_accessoryImageView->setFrame(QRectF(QPointF(width - kArrowRight - kArrowSize.width(),
                                                  intro.center().y() - kArrowSize.height() / 2),
                                          kArrowSize));
    // Measured from the real height and not from the constants, so it stays on the bottom edge: at
    // 101 high it starts at 100.5.
    m_bottomLine->setFrame(QRectF(0, height - kHairline, width, kHairline));
}
