/*
 * Shows a round avatar and a one-line name, both centred vertically, and reports taps on the
 * avatar to the delegate. layoutSubviews turns the avatar dimension into the image frame, the
 * corner radius and textsRect; the tap check reads the first two back, so a tap is judged by the
 * last layout. The dimension's setter just stores the number, and setImage reads it at the time of
 * the call, so it should be set before the image.
 */
#include "UICommon/Cells/UserInfoCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <QPainterPath>

#include <type_traits>
#include <variant>

UserInfoCellView::UserInfoCellView(const QRectF &frame, QWidget *parent) : JurvanCellView(frame, parent)
{
    setContentInsets(QMarginsF());
    setImageViewRightGap(8);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    imageView()->setImage(placeholderImage());
    textLabel()->setFont(pf::Font::boldSystem(14));
    textLabel()->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    textLabel()->setNumberOfLines(1);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { handleTap(); });
    addGestureRecognizer(tap);
    m_tap = tap;
    setUserInteractionEnabled(true);
}

pf::Image UserInfoCellView::placeholderImage() const
{
    // Looked up on first use and then kept; a lookup that gave a null image is tried again at the
    // next call.
    if (m_placeholderImage.isNull())
        m_placeholderImage = UIImageThemes::imageWithCurrentThemeNamed(PlaceholderImageName);
    return m_placeholderImage;
}

void UserInfoCellView::setImage(const JurvanImageSource &image)
{
    const qreal side = m_defaultImageViewDimension;
    std::visit(
        [this, side](const auto &source) {
            using Source = std::decay_t<decltype(source)>;
            // The empty source shows the placeholder at once. The compile-time branch means the
            // loader needs no overload for std::monostate.
            if constexpr (std::is_same_v<Source, std::monostate>)
                imageView()->setImage(placeholderImage());
            else
                UIImageViewExtensions::setImage(imageView(), source, side, side, placeholderImage());
        },
        image);
}

void UserInfoCellView::setName(const QString &name)
{
    textLabel()->setText(name);
    setNeedsLayout();
}

qreal UserInfoCellView::avatarColumnWidth() const
{
    // The gap belongs to the avatar: 50 + 8 = 58 with one, 0 without.
    return m_defaultImageViewDimension > 0 ? m_defaultImageViewDimension + imageViewRightGap() : 0;
}

QSizeF UserInfoCellView::naturalSizeWithin(const pf::View *label, const QSizeF &room)
{
    const QSizeF natural = PointRounding::up(label->sizeThatFits(QSizeF()));
    return QSizeF(std::min(natural.width(), room.width()), std::min(natural.height(), room.height()));
}

qreal UserInfoCellView::centredTop(const QRectF &outer, qreal height)
{
    // A height larger than the rectangle gives a top above it: 50 in a rectangle 40 high starts 5
    // points higher.
    return outer.y() + PointRounding::nearest((outer.height() - height) / 2);
}

void UserInfoCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const qreal column = avatarColumnWidth();
    m_textsRect = content.adjusted(column, 0, 0, 0);
    // A negative dimension also means no avatar, so it is raised to 0 before it can become a frame
    // size or a radius.
    const qreal side = std::max<qreal>(m_defaultImageViewDimension, 0);
    imageView()->setFrame(QRectF(content.x(), centredTop(content, side), side, side));
    imageView()->setCornerRadius(side / 2);
    imageView()->setClipsToBounds(true);
    imageView()->setHidden(side <= 0);

    const QSizeF name = naturalSizeWithin(textLabel(), m_textsRect.size());
    textLabel()->setFrame(QRectF(QPointF(m_textsRect.x(), centredTop(m_textsRect, name.height())), name));
}

QSizeF UserInfoCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    const qreal nameHeight = textLabel()->text().isEmpty() ? 0 : PointRounding::up(textLabel()->sizeThatFits(QSizeF()).height());
    const qreal height = std::max(m_defaultImageViewDimension, nameHeight);
    // With neither avatar nor name the row collapses to 0, insets included. Otherwise the taller
    // of the two decides: 50 against a name of 17 gives 50 plus the insets.
    if (height <= 0)
        return QSizeF(width, 0);
    return QSizeF(width, height + contentInsets().top() + contentInsets().bottom());
}

bool UserInfoCellView::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    if (recognizer != m_tap)
        return JurvanCellView::gestureRecognizerShouldBegin(recognizer);
    // The avatar's bounds are converted to the cell's coordinates, the ones the tap location is
    // given in. The rounded path leaves out the corners: for a 50-point avatar at the origin, a
    // tap at (3, 3) is about 31 points from the centre, beyond the radius of 25, and is refused.
    const QRectF avatar = imageView()->convertRectTo(imageView()->bounds(), this);
    QPainterPath circle;
    circle.addRoundedRect(avatar, imageView()->cornerRadius(), imageView()->cornerRadius());
    return !imageView()->isHidden() && circle.contains(recognizer->locationInView(this));
}

void UserInfoCellView::handleTap()
{
    if (auto *delegate = m_delegate.get())
        delegate->cellViewDidClickAvatar(this);
}
