/*
 * Draws a product as a fixed 320-wide row: picture at the left, name above a separator, price
 * below it, and either a quantity stepper or the group-buy notice at the right. setProduct fills
 * the parts and showKind chooses between the two right-hand looks. layoutSubviews then places the
 * texts by their measured sizes, each relative to the one before. Stepper events are passed to the
 * delegate with this view as sender.
 */
#include "ViewControllers/Shop/ProductItemView.h"

#include "Core/Model/JurvanProduct.h"
#include "Core/Model/TimeLimitedBuyingProduct.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Controls/NumberSelectView.h"

#include <cmath>

namespace {

const QColor kRowBackground(0xFE, 0xFE, 0xFE);
constexpr qreal kItemViewWidth = 320;
constexpr QRectF kPictureFrame(10, 10, 75, 75);
constexpr qreal kPictureSide = 75;
constexpr qreal kItemTextLeft = 100;
constexpr qreal kNameBand = 50;
constexpr qreal kRightEdge = 310;
constexpr QSizeF kDisclosureSize(7.5, 12.5);

pf::Label *rowLabel(const QFont &font, const QColor &color, const QColor &background, QWidget *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(font);
    label->setTextColor(color);
    label->setBackgroundColor(background);
    return label;
}

// Rounding up keeps a label from being a fraction too small for its text, which could cut it off.
QSizeF fittedSize(const pf::Label *label)
{
    const QSizeF size = label->sizeThatFits(QSizeF(0, 0));
    return QSizeF(std::ceil(size.width()), std::ceil(size.height()));
}

} // namespace

// The picture frame has to exist before the image view and the badge, which are its children. The
// badge is created after the image view and so lies above it.
ProductItemView::ProductItemView(bool withNumberSelectView, QWidget *parent)
    : pf::View(QRectF(0, 0, kItemViewWidth, Height), parent),
      m_pictureFrame(new pf::View(kPictureFrame, this)),
      m_imageView(new pf::ImageView(m_pictureFrame)),
      m_groupIcon(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("street_group_icon")),
                                    m_pictureFrame)),
      m_nameLabel(rowLabel(pf::Font::system(13), skinColor(SkinPalette::a), kRowBackground, this)),
      m_separator(new pf::View(QRectF(kItemTextLeft, kNameBand, kItemViewWidth - kItemTextLeft, 0.5), this)),
      m_priceTitle(rowLabel(pf::Font::system(10), skinColor(SkinPalette::c), kRowBackground, this)),
      m_priceLabel(rowLabel(pf::Font::boldSystem(13), QColor(0xEC, 0x86, 0x26), kRowBackground, this)),
      m_groupProductIndicator(rowLabel(pf::Font::system(12), QColor(0xF9, 0x87, 0x00), Qt::transparent, this)),
      m_yellowDisclosure(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("yellow_disclosure")),
                                           this))
{
    setBackgroundColor(kRowBackground);
    m_pictureFrame->setBackgroundColor(skinColor(SkinPalette::k));
    // An inset of 0.5 on each side leaves a 74-wide picture in the 75-wide frame, whose background
    // shows around it as a thin border.
    m_imageView->setFrame(QRectF(0.5, 0.5, kPictureSide - 1, kPictureSide - 1));
    m_imageView->setBackgroundColor(kRowBackground);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    // 55 + 20 = 75 puts the badge flush with the picture's top right corner.
    m_groupIcon->setFrame(QRectF(55, 0, 20, 20));
    m_nameLabel->setNumberOfLines(2);
    m_nameLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_separator->setBackgroundColor(skinColor(SkinPalette::k0));
    m_priceTitle->setTextAlignment(pf::TextAlignment::Left);
    m_priceTitle->setText(QStringLiteral("价格"));
    m_groupProductIndicator->setText(QStringLiteral("团购商品只能单独下单"));
    m_groupProductIndicator->setHidden(true);
    // Only the size matters here; layoutSubviews sets the position once the price has been
    // measured.
    m_yellowDisclosure->setFrame(QRectF(QPointF(), kDisclosureSize));
    if (withNumberSelectView) {
        m_numberSelectView = new NumberSelectView(this);
        m_numberSelectView->setDelegate(this);
        // The stepper ends at x 310 and starts 5 below the separator, at y 50.5 + 5 = 55.5. Its
        // frame is not touched by later layouts.
        m_numberSelectView->setFrame(QRectF(kRightEdge - NumberSelectView::Width, m_separator->frame().bottom() + 5,
                                            NumberSelectView::Width, NumberSelectView::Height));
    }
    // Until a product arrives the row has the plain look, with the group-buy parts hidden.
    showKind(false);
}

QString ProductItemView::priceCaptionOf(const JurvanProduct &product)
{
    const auto *offer = dynamic_cast<const TimeLimitedBuyingProduct *>(&product);
    // Only a time-limited offer with a positive limit names it: a groupLimit of 3 gives
    // "价格(每人限购3件)", while 0 gives the plain caption.
    if (offer && offer->groupLimit > 0)
        return QStringLiteral("价格(每人限购%1件)").arg(offer->groupLimit);
    return QStringLiteral("价格");
}

void ProductItemView::setProduct(const std::shared_ptr<JurvanProduct> &product)
{
    // The same object is not bound twice, so changes made inside a shown product do not appear
    // until another object is set.
    if (product == m_product)
        return;
    m_product = product;
    // The first image id is the one shown; no product and no images both lead to the empty
    // picture.
    showPicture(product && !product->imageIds.isEmpty() ? product->imageIds.first() : QString());
    showKind(product && product->type == 2);
    // The stock caps the quantity, and without a product the cap is 0.
    if (m_numberSelectView)
        m_numberSelectView->setMaxValue(product ? product->stock : 0);
    m_nameLabel->setText(product ? product->name : QString());
    m_priceLabel->setText(product ? QStringLiteral("￥") + product->price.toText() : QString());
    m_priceTitle->setText(product ? priceCaptionOf(*product) : QStringLiteral("价格"));
    // Text widths and heights have changed, and the positions of the price, arrow and notice
    // depend on them.
    setNeedsLayout();
}

void ProductItemView::showPicture(const QString &imageId)
{
    if (imageId.isEmpty()) {
        // The old image is cleared so that a reused row does not keep the previous product's
        // picture.
        m_imageView->setImage(pf::Image());
        setNoPic();
        return;
    }
    // Deleting the label also takes it out of the frame's children, so a later setNoPic finds none
    // and makes a new one.
    if (pf::Label *noPicture = noPictureLabel())
        delete noPicture;
    const QSizeF side(kPictureSide, kPictureSide);
    m_imageView->loadImage({ImageURLs::imageURLWithImageId(imageId, side), pf::Image(), side,
                            pf::ImageLoader::Option::RetryFailed});
}

pf::Label *ProductItemView::noPictureLabel() const
{
    // The placeholder is not kept in a member: it is the label child with NoPictureTag, and its
    // presence is the state.
    for (QObject *child : m_pictureFrame->children()) {
        auto *label = qobject_cast<pf::Label *>(child);
        if (label && label->tag() == NoPictureTag)
            return label;
    }
    return nullptr;
}

void ProductItemView::setNoPic()
{
    // Repeated products without pictures share one placeholder instead of stacking labels.
    if (noPictureLabel())
        return;
    pf::Label *label = rowLabel(pf::Font::system(14), skinColor(SkinPalette::b), skinColor(SkinPalette::m), m_pictureFrame);
    label->setFrame(m_imageView->frame());
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setText(QStringLiteral("无图"));
    label->setTag(NoPictureTag);
    // A child widget added to a parent that is already visible stays hidden until it is shown
    // explicitly.
    label->show();
    m_groupIcon->raise(); // the group-buy badge stays on the corner of the empty picture too
}

void ProductItemView::showKind(bool groupBuy)
{
    m_groupProductIndicator->setHidden(!groupBuy);
    m_yellowDisclosure->setHidden(!groupBuy);
    m_groupIcon->setHidden(!groupBuy);
    // The stepper is hidden, not reset, so count() still returns its value for a group-buy
    // product.
    if (m_numberSelectView)
        m_numberSelectView->setHidden(groupBuy);
}

qint64 ProductItemView::count() const
{
    // A view built without a stepper reports 0, and setCount has no effect on it.
    return m_numberSelectView ? m_numberSelectView->value() : 0;
}

void ProductItemView::setCount(qint64 count)
{
    if (m_numberSelectView)
        m_numberSelectView->setValue(count);
}

bool ProductItemView::resignFirstResponder()
{
    // False also means there is no stepper that could have held the focus.
    return m_numberSelectView && m_numberSelectView->resignFirstResponder();
}

void ProductItemView::numberSelectViewDidChange(NumberSelectView *view)
{
    Q_UNUSED(view);
    if (ProductItemViewDelegate *delegate = m_delegate.get())
        delegate->productItemViewDidChangeCount(this);
}

void ProductItemView::numberSelectViewDidBeginEdit(NumberSelectView *view)
{
    Q_UNUSED(view);
    if (ProductItemViewDelegate *delegate = m_delegate.get())
        delegate->productItemViewDidBeginEdit(this);
}

void ProductItemView::layoutSubviews()
{
    // The name may use 320 - 100 - 20 = 200 in width, which keeps it 20 short of the right edge.
    const QSizeF name = m_nameLabel->sizeThatFits(QSizeF(kItemViewWidth - kItemTextLeft - 20, kNameBand));
    // The cap at 50 keeps the centring offset below from going negative. A name 32 high gets y =
    // (50 - 32) / 2 = 9.
    const qreal nameHeight = std::min(std::ceil(name.height()), kNameBand);
    m_nameLabel->setFrame(QRectF(kItemTextLeft, (kNameBand - nameHeight) * 0.5, std::ceil(name.width()), nameHeight));
    const QSizeF caption = fittedSize(m_priceTitle);
    // The lower texts form a chain from the separator: the caption starts at 50.5 + 9 = 59.5. If
    // it is 12 high, the price starts at 71.5 + 1 = 72.5.
    m_priceTitle->setFrame(QRectF(QPointF(kItemTextLeft, m_separator->frame().bottom() + 9), caption));
    const QSizeF price = fittedSize(m_priceLabel);
    m_priceLabel->setFrame(QRectF(QPointF(kItemTextLeft, m_priceTitle->frame().bottom() + 1), price));
    const qreal priceBottom = m_priceLabel->frame().bottom();
    // Arrow and notice share the price's bottom edge. The arrow's left side is 310 - 7.5 = 302.5,
    // so the notice ends 5 before it, at 297.5, and grows leftwards with its text.
    m_yellowDisclosure->setFrame(QRectF(QPointF(kRightEdge - kDisclosureSize.width(), priceBottom - kDisclosureSize.height()),
                                        kDisclosureSize));
    const QSizeF notice = fittedSize(m_groupProductIndicator);
    m_groupProductIndicator->setFrame(QRectF(QPointF(m_yellowDisclosure->frame().left() - 5 - notice.width(),
                                                     priceBottom - notice.height()),
                                             notice));
}
