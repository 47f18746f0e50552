#include "Platform/UI/Controls/Button.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

#include <QPainter>

namespace pf {

namespace {

constexpr qreal kSystemHighlightAlpha = 0.2;
constexpr qreal kDisabledImageAlpha = 0.44;
const QColor kDarkenOverlay(0, 0, 0, 85);
const QColor kSystemDisabledTitle(146, 146, 146);

Image darkened(const Image &image)
{
    QImage bitmap = image.bitmap().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(QPointF(0, 0), bitmap.deviceIndependentSize()), kDarkenOverlay);
    painter.end();
    Image result(bitmap, image.scale(), image.orientation());
    return image.isResizable() ? result.resizableWithCapInsets(image.capInsets()) : result;
}

Image faded(const Image &image, qreal alpha)
{
    QImage bitmap(image.bitmap().size(), QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.setOpacity(alpha);
    painter.drawImage(QPointF(0, 0), image.bitmap().copy()); // the copy drops the scale: draw pixel for pixel
    painter.end();
    Image result(bitmap, image.scale(), image.orientation());
    return image.isResizable() ? result.resizableWithCapInsets(image.capInsets()) : result;
}

qreal horizontalShift(Control::HorizontalAlignment alignment, const QMarginsF &insets)
{
    switch (alignment) {
    case Control::HorizontalAlignment::Center: return (insets.left() - insets.right()) / 2;
    case Control::HorizontalAlignment::Right: return -insets.right();
    default: return insets.left();
    }
}

// The vertical span of an element of height h in the content rectangle.
std::pair<qreal, qreal> verticalSpan(Control::VerticalAlignment alignment, const QRectF &content, qreal h,
                                     const QMarginsF &insets)
{
    switch (alignment) {
    case Control::VerticalAlignment::Top: return {content.top() + insets.top(), h};
    case Control::VerticalAlignment::Bottom: return {content.bottom() - h - insets.bottom(), h};
    case Control::VerticalAlignment::Fill:
        return {content.top() + insets.top(), content.height() - insets.top() - insets.bottom()};
    default: return {content.center().y() - h / 2 + (insets.top() - insets.bottom()) / 2, h};
    }
}

} // namespace

Button::Button(QWidget *parent) : Control(parent)
{
    init(Type::Custom);
}

Button::Button(const QRectF &frame, QWidget *parent) : Control(frame, parent)
{
    init(Type::Custom);
}

Button::Button(Type type, QWidget *parent) : Control(parent)
{
    init(type);
}

Button::~Button() = default;

void Button::init(Type type)
{
    m_type = type;
    m_titleLabel = new Label(this);
    m_titleLabel->setFont(Font::system(15));
    m_titleLabel->setLineBreakMode(LineBreakMode::TruncateMiddle);
    m_imageView = new ImageView(this);
    m_imageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    updateLook();
}

void Button::setTitle(const QString &title, State state)
{
    m_titles.insert(int(state), title);
    updateLook();
}

QString Button::title(State state) const
{
    return m_titles.value(int(state));
}

void Button::setTitleColor(const QColor &color, State state)
{
    m_titleColors.insert(int(state), color);
    updateLook();
}

QColor Button::titleColor(State state) const
{
    return m_titleColors.value(int(state));
}

QColor Button::currentTitleColor() const
{
    const State current = state();
    if (m_titleColors.contains(int(current)))
        return m_titleColors.value(int(current));
    if (m_type == Type::System && (current & Disabled))
        return kSystemDisabledTitle;
    QColor color = m_titleColors.value(int(Normal), m_type == Type::System ? m_tintColor : QColor(Qt::white));
    if (m_type == Type::System && (current & Highlighted))
        color.setAlphaF(float(color.alphaF() * kSystemHighlightAlpha));
    return color;
}

void Button::setImage(const Image &image, State state)
{
    if (auto load = m_imageLoads.value(int(state)))
        load->cancel();
    m_images.insert(int(state), image);
    updateLook();
}

void Button::setBackgroundImage(const Image &image, State state)
{
    if (auto load = m_backgroundLoads.value(int(state)))
        load->cancel();
    m_backgrounds.insert(int(state), image);
    updateLook();
}

RemoteImageSlot &Button::remoteSlot(QHash<int, std::shared_ptr<RemoteImageSlot>> &loads, State state)
{
    std::shared_ptr<RemoteImageSlot> &load = loads[int(state)];
    if (!load)
        load = std::make_shared<RemoteImageSlot>();
    return *load;
}

void Button::loadImage(const RemoteImageSlot::Request &request, State state)
{
    remoteSlot(m_imageLoads, state).load(request, bounds().size(), [this, state](const Image &image) {
        m_images.insert(int(state), image);
        updateLook();
    });
}

void Button::loadBackgroundImage(const RemoteImageSlot::Request &request, State state)
{
    remoteSlot(m_backgroundLoads, state).load(request, bounds().size(), [this, state](const Image &image) {
        m_backgrounds.insert(int(state), image);
        updateLook();
    });
}

void Button::setContentEdgeInsets(const QMarginsF &insets)
{
    m_contentInsets = insets;
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const QMarginsF &insets)
{
    m_titleInsets = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const QMarginsF &insets)
{
    m_imageInsets = insets;
    setNeedsLayout();
}

void Button::setAdjustsImageWhenHighlighted(bool adjusts)
{
    m_adjustsWhenHighlighted = adjusts;
    updateLook();
}

void Button::setAdjustsImageWhenDisabled(bool adjusts)
{
    m_adjustsWhenDisabled = adjusts;
    updateLook();
}

void Button::setTintColor(const QColor &color)
{
    m_tintColor = color;
    updateLook();
}

void Button::stateDidChange()
{
    updateLook();
}

bool Button::adjustsBorrowedImage(const QHash<int, Image> &images) const
{
    return !images.contains(int(state()));
}

Image Button::adjusted(const Image &image, const QHash<int, Image> &images) const
{
    const State current = state();
    if (image.isNull() || !adjustsBorrowedImage(images))
        return image;
    if ((current & Disabled) && m_adjustsWhenDisabled)
        return faded(image, kDisabledImageAlpha);
    if ((current & Highlighted) && m_type == Type::System)
        return faded(image, kSystemHighlightAlpha);
    if ((current & Highlighted) && m_adjustsWhenHighlighted)
        return darkened(image);
    return image;
}

void Button::updateLook()
{
    const QString title = currentTitle();
    m_titleLabel->setText(title);
    m_titleLabel->setTextColor(currentTitleColor());
    m_titleLabel->setHidden(title.isEmpty());
    const Image image = adjusted(currentImage(), m_images);
    m_imageView->setImage(image);
    m_imageView->setHidden(image.isNull());
    m_shownBackground = adjusted(currentBackgroundImage(), m_backgrounds);
    setNeedsLayout();
    update();
}

QSizeF Button::titleSize(qreal maxWidth) const
{
    if (m_titleLabel->text().isEmpty())
        return QSizeF(0, 0);
    QSizeF size = m_titleLabel->sizeThatFits(QSizeF(std::max<qreal>(1, maxWidth), 0));
    size.setWidth(std::min(size.width(), std::max<qreal>(0, maxWidth)));
    return size;
}

QSizeF Button::imageSize(const QSizeF &available) const
{
    QSizeF size = m_imageView->image().size();
    if (size.width() > available.width() || size.height() > available.height())
        size.scale(available.boundedTo(size), Qt::KeepAspectRatio);
    return size;
}

qreal Button::groupLeft(const QRectF &content) const
{
    const qreal imageWidth = imageSize(content.size()).width();
    const qreal titleWidth = titleSize(content.width() - imageWidth - m_titleInsets.left() - m_titleInsets.right()).width();
    const qreal groupWidth = imageWidth + titleWidth;
    switch (contentHorizontalAlignment()) {
    case HorizontalAlignment::Center: return content.center().x() - groupWidth / 2;
    case HorizontalAlignment::Right: return content.right() - groupWidth;
    default: return content.left();
    }
}

QRectF Button::backgroundRectForBounds(const QRectF &bounds) const
{
    return bounds;
}

QRectF Button::contentRectForBounds(const QRectF &bounds) const
{
    return bounds.marginsRemoved(m_contentInsets);
}

QRectF Button::imageRectForContentRect(const QRectF &contentRect) const
{
    const QSizeF size = imageSize(contentRect.size());
    if (size.isEmpty())
        return {};
    const qreal x = groupLeft(contentRect) + horizontalShift(contentHorizontalAlignment(), m_imageInsets);
    const auto [y, height] = verticalSpan(contentVerticalAlignment(), contentRect, size.height(), m_imageInsets);
    return QRectF(x, y, size.width(), height);
}

QRectF Button::titleRectForContentRect(const QRectF &contentRect) const
{
    const qreal imageWidth = imageSize(contentRect.size()).width();
    const qreal available = contentRect.width() - imageWidth - m_titleInsets.left() - m_titleInsets.right();
    QSizeF size = titleSize(available);
    if (size.isEmpty())
        return {};
    if (contentHorizontalAlignment() == HorizontalAlignment::Fill)
        size.setWidth(std::max<qreal>(0, available));
    const qreal x = groupLeft(contentRect) + imageWidth + horizontalShift(contentHorizontalAlignment(), m_titleInsets);
    const auto [y, height] = verticalSpan(contentVerticalAlignment(), contentRect, size.height(), m_titleInsets);
    return QRectF(x, y, size.width(), height);
}

void Button::layoutSubviews()
{
    const QRectF content = contentRectForBounds(bounds());
    m_imageView->setFrame(imageRectForContentRect(content));
    m_titleLabel->setFrame(titleRectForContentRect(content));
}

QSizeF Button::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    const QSizeF image = m_imageView->image().size();
    const QSizeF title = m_titleLabel->text().isEmpty() ? QSizeF(0, 0) : m_titleLabel->sizeThatFits(QSizeF(0, 0));
    QSizeF fit(image.width() + title.width() + m_contentInsets.left() + m_contentInsets.right(),
               std::max(image.height(), title.height()) + m_contentInsets.top() + m_contentInsets.bottom());
    return fit.expandedTo(currentBackgroundImage().size());
}

void Button::draw(QPainter &painter)
{
    if (m_shownBackground.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_shownBackground.draw(painter, backgroundRectForBounds(bounds()));
}

} // namespace pf
