/*
 * Shows a shop as a card: a picture on the left, up to four texts beside it and a phone button on
 * the right when there is a number. framesFor works out every content frame from the shop and the
 * width alone; heightForForm, sizeThatFits and layoutSubviews all rely on it, so the measured
 * height and the placed views agree. Labels and measuring share the font helpers and kMemoLines,
 * and must go on doing so. setRow passes a table row's shop to setForm, which fills the views and
 * asks for a layout.
 */
#include "ViewControllers/Shop/JurvanFormShopCell.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

#include <algorithm>
#include <cmath>

JURVAN_REGISTER_CELL_CLASS(JurvanFormShopCell)

namespace {

// The picture has a margin on both sides, hence two margins before the text.
constexpr qreal kTextLeft = JurvanFormShopCell::kMargin * 2 + JurvanFormShopCell::kImageSide;
constexpr qreal kLineGap = 4;
constexpr int kMemoLines = 2;

QFont shopTitleFont()
{
    return pf::Font::boldSystem(15);
}

QFont shopMemoFont()
{
    return pf::Font::system(13);
}

QFont shopSmallFont()
{
    return pf::Font::system(12);
}

// The text's rectangle at the top, as laid out once for every measure and paint.
QRectF shopTextFrame(const QString &text, const QFont &font, int lines, qreal left, qreal top, qreal width)
{
    // An empty text keeps its place but has no height, which framesFor uses to close the gap.
    if (text.isEmpty())
        return QRectF(left, top, width, 0);
    const auto layout = pf::TextLayoutCache::layout(text, {font, lines, pf::LineBreakMode::TruncateTail}, width);
    return QRectF(left, top, width, layout->size().height());
}

} // namespace

QString JurvanFormShopCell::callCountText(const JurvanShop &shop)
{
    bool number = false;
    // The count is kept as text. "12" gives "拨打12次" and "0" gives "拨打0次", but an empty or
    // non-numeric value gives an empty string, and the line takes no height.
    const int times = shop.times.toInt(&number);
    return number ? QStringLiteral("拨打%1次").arg(times) : QString();
}

bool JurvanFormShopCell::showsPhone(const JurvanShop &shop)
{
    return shop.owner && !shop.owner->tel.isEmpty();
}

JurvanFormShopCell::Frames JurvanFormShopCell::framesFor(const JurvanShop &shop, qreal width)
{
    Frames frames;
    frames.image = QRectF(kMargin, kMargin, kImageSide, kImageSide);
    const bool phone = showsPhone(shop);
    // The phone column takes the place of the right margin and is not added to it, so texts are
    // laid out to a different width with and without a number.
    const qreal right = width - (phone ? kAccessoryWidth : kMargin);
    // A cell narrower than its fixed parts would give a negative text width; zero is the floor.
    const qreal textWidth = std::max<qreal>(0, right - kTextLeft);
    frames.title = shopTextFrame(shop.title, shopTitleFont(), 1, kTextLeft, kMargin, textWidth);
    // Only a text with height pushes the next one down. If the title ends at 28, the memo starts
    // at 32; if the memo is empty, the hours also start at 32, not at 36.
    auto below = [](const QRectF &rect) { return rect.height() > 0 ? rect.bottom() + kLineGap : rect.top(); };
    frames.memo = shopTextFrame(shop.memo, shopMemoFont(), kMemoLines, kTextLeft, below(frames.title), textWidth);
    frames.hours = shopTextFrame(shop.shopHours(), shopSmallFont(), 1, kTextLeft, below(frames.memo), textWidth);
    frames.calls = shopTextFrame(callCountText(shop), shopSmallFont(), 1, kTextLeft, below(frames.hours), textWidth);
    const qreal textBottom = std::max({frames.title.bottom(), frames.memo.bottom(), frames.hours.bottom(),
                                       frames.calls.bottom()});
    // The taller of picture and texts decides, and the sum is rounded up to whole points.
    frames.height = std::ceil(std::max(frames.image.bottom(), textBottom) + kMargin);
    // The phone button spans the whole height of the card, so it can be framed only once the
    // height is known.
    frames.accessory = phone ? QRectF(width - kAccessoryWidth, 0, kAccessoryWidth, frames.height) : QRectF();
    return frames;
}

qreal JurvanFormShopCell::heightForForm(const JurvanShop &shop, qreal width)
{
    return framesFor(shop, width).height;
}

JurvanFormShopCell::JurvanFormShopCell(qint64, const QString &reuseIdentifier)
    : pf::TableViewCell(reuseIdentifier), m_image(new JurvanImageView), m_title(new pf::Label),
      m_memo(new pf::Label), m_hours(new pf::Label), m_calls(new pf::Label), m_phone(new pf::Button),
      m_separator(new JurvanSeparator(QRectF()))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    m_title->setFont(shopTitleFont());
    m_title->setTextColor(skinColor(SkinPalette::a));
    m_memo->setFont(shopMemoFont());
    m_memo->setNumberOfLines(kMemoLines);
    m_memo->setTextColor(skinColor(SkinPalette::b));
    m_hours->setFont(shopSmallFont());
    m_hours->setTextColor(skinColor(SkinPalette::c));
    m_calls->setFont(shopSmallFont());
    m_calls->setTextColor(skinColor(SkinPalette::e));
    m_phone->setImage(UIImageThemes::imageWithCurrentThemeNamed(PhoneImageName));
    m_phone->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { phoneTapped(); });
    // The button stays hidden until setForm gets a shop with a number.
    m_phone->setHidden(true);
    for (pf::View *part : std::initializer_list<pf::View *>{m_image, m_title, m_memo, m_hours, m_calls, m_phone})
        contentView()->addSubview(part);
    addSubview(m_separator);
}

void JurvanFormShopCell::setForm(const std::shared_ptr<JurvanShop> &form)
{
    // Pointers are compared, so a shop changed in place needs a new object to be shown again. Null
    // is accepted and clears the texts and picture and hides the button, leaving nothing of the
    // last shop in a reused cell.
    if (form == m_form)
        return;
    m_form = form;
    m_title->setText(form ? form->title : QString());
    m_memo->setText(form ? form->memo : QString());
    m_hours->setText(form ? form->shopHours() : QString());
    m_calls->setText(form ? callCountText(*form) : QString());
    m_phone->setHidden(!form || !showsPhone(*form));
    if (form)
        m_image->displayImageId(form->imageId, QSizeF(kImageSide, kImageSide), int(pf::ImageView::ContentMode::ScaleAspectFill));
    else
        m_image->setImage(pf::Image());
    setNeedsLayout();
}

void JurvanFormShopCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // An attachment of another type casts to null and clears the card, just as a missing row does.
    setForm(row ? std::dynamic_pointer_cast<JurvanShop>(row->attachment) : nullptr);
}

void JurvanFormShopCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen that does not implement the shop cell's interface casts to null, and phone taps
    // then do nothing.
    m_delegate = dynamic_cast<JurvanShopCellDelegate *>(screen);
}

QSizeF JurvanFormShopCell::sizeThatFits(const QSizeF &size) const
{
    // Without a usable width the cell's current one is taken; without a shop the height is 0.
    const qreal width = size.width() > 0 ? size.width() : bounds().width();
    return QSizeF(width, m_form ? heightForForm(*m_form, width) : 0);
}

void JurvanFormShopCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = bounds();
    // The separator is placed before the check for a shop, so a cell without one has its line too.
    m_separator->setFrame(QRectF(0, area.height() - 0.5, area.width(), 0.5));
    if (!m_form)
        return;
    // The frames are worked out again for the actual width, which may differ from the one used for
    // measuring.
    const Frames frames = framesFor(*m_form, area.width());
    m_image->setFrame(frames.image);
    m_title->setFrame(frames.title);
    m_memo->setFrame(frames.memo);
    m_hours->setFrame(frames.hours);
    m_calls->setFrame(frames.calls);
    m_phone->setFrame(frames.accessory);
}

void JurvanFormShopCell::phoneTapped()
{
    if (JurvanShopCellDelegate *delegate = m_delegate.get())
        delegate->shopCellAccessoryButtonTappedWithAccessoryType(this, PhoneAccessory);
}
