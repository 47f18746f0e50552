/*
 * Builds and lays out a product card in two stages. The constructor creates the child views and
 * fixes the places that do not depend on the product: background, picture and button. Setting a
 * product fills the picture and texts and asks for a layout, and layoutSubviews then sizes the two
 * labels to their text, measuring from the picture's and the button's frames.
 */
#include "ViewControllers/Forum/ForumDetail/GroupProductCardView.h"

#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

GroupProductCardView::GroupProductCardView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_backgroundView(new pf::ImageView(bounds(), this)),
      m_imageView(new pf::ImageView(kImageFrame, this)),
      m_nameLabel(new pf::Label(this)),
      m_priceLabel(new pf::Label(this)),
      m_button(new pf::Button(this))
{
    setBackgroundColor(Qt::transparent);
    m_backgroundView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("forum_article_group_back")));
    m_backgroundView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_nameLabel->setTextColor(QColor(0x80, 0x80, 0x80));
    m_nameLabel->setBackgroundColor(Qt::transparent);
    m_nameLabel->setNumberOfLines(0);
    m_nameLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_nameLabel->setFont(pf::Font::system(13));
    m_priceLabel->setTextColor(PriceColor);
    m_priceLabel->setBackgroundColor(Qt::transparent);
    m_priceLabel->setFont(pf::Font::system(12));
    m_button->setTitle(ButtonTitle);
    m_button->setTitleColor(PriceColor);
    m_button->titleLabel()->setFont(pf::Font::system(12));
    m_button->setBackgroundImage(JVSDUtilitiesDrawing::roundedRectImageWithRect(
        QRectF(QPointF(), kButtonSize), Qt::white, PriceColor, Qt::white, 0.5, 13, ImageCornerStyle::Default));
    // On a card of 285.5 by 72 the button's corner is at x 285.5 - 23 - 61 = 201.5 and y 72 - 10 -
    // 26 = 36.
    m_button->setFrame(QRectF(frame.width() - kButtonRight - kButtonSize.width(),
                              frame.height() - kButtonBottom - kButtonSize.height(), kButtonSize.width(),
                              kButtonSize.height()));
    // Flexible left and top margins take up a change of the card's size, so the distances to the
    // right and bottom edges hold.
    m_button->setAutoresizingMask(FlexibleLeftMargin | FlexibleTopMargin);
}

void GroupProductCardView::setSimpleGroupProduct(const std::shared_ptr<SimpleGroupProduct> &product)
{
    m_product = product;
    // Without a product the picture id and name are empty, but the price label still gets the text
    // for a price of 0.
    UIImageViewExtensions::setImage(m_imageView, product ? product->imageId : QString(), kImageFrame.width(),
                                    kImageFrame.height());
    m_nameLabel->setText(product ? product->name : QString());
    m_priceLabel->setText(JVSDUtilities::currencyStringWithPrice(product ? double(product->price) : 0));
    setNeedsLayout();
}

void GroupProductCardView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const QRectF card = bounds();
    // The picture ends at 57 + 50 = 107, so both labels start at x 117.
    const qreal textX = m_imageView->frame().right() + kTextGap;
    const QSizeF price = PointRounding::up(m_priceLabel->sizeThatFits(QSizeF()));
    // The price's bottom edge lines up with the button's, 10 above the card's bottom.
    m_priceLabel->setFrame(QRectF(textX, card.height() - kButtonBottom - price.height(), price.width(), price.height()));
    // At 285.5 by 72 the box is 285.5 - 15 - 117 = 153.5 wide and 36 - 20 = 16 high. The 20 is the
    // gap of 10 above the name and another 10 above the button. The lower bound of 0 keeps a very
    // small card from giving a negative box.
    const QSizeF box(std::max<qreal>(0, card.width() - 15 - textX), std::max<qreal>(0, m_button->frame().top() - 20));
    const QSizeF name = PointRounding::up(
        NSStringMySizeWithFont::mySizeWithFont(m_nameLabel->text(), m_nameLabel->font(), box,
                                               NSStringMySizeWithFont::LineBreakMode::WordWrap));
    m_nameLabel->setFrame(QRectF(QPointF(textX, kTextGap), name));
}
