#include "UICommon/Cells/JurvanCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <limits>
#include <type_traits>

namespace {

RLBAttributedLabel *newTextLabel(pf::View *parent, const QString &colorKey, qreal fontSize)
{
    auto *label = new RLBAttributedLabel(parent);
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(colorKey));
    label->setFont(pf::Font::system(fontSize));
    label->setClipsToBounds(true);
    label->setNumberOfLines(0);
    return label;
}

} // namespace

JurvanCellView::JurvanCellView(const QRectF &frame, QWidget *parent)
    : JurvanSeparatorView(frame, parent), m_contentView(new JurvanCellViewContentView(bounds(), this)),
      m_imageView(new pf::ImageView(m_contentView)),
      m_textLabel(newTextLabel(m_contentView, SkinPalette::a, 17)),
      m_detailTextLabel(newTextLabel(m_contentView, SkinPalette::b, 11)),
      m_accessoryButton(new pf::Button)
{
    setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    topSeparator()->setHidden(true);
    m_contentView->setClipsToBounds(true);
    sendSubviewToBack(m_contentView);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    connectAccessoryButton();
}

// Out of the view tree the accessory button is the cell view's own.
JurvanCellView::~JurvanCellView()
{
    if (m_accessoryButton && !m_accessoryButton->parent())
        delete m_accessoryButton.data();
}

pf::Button *JurvanCellView::accessoryButton() const
{
    return m_accessoryButton;
}

void JurvanCellView::setAccessoryButton(pf::Button *button)
{
    if (button == m_accessoryButton)
        return;
    if (m_accessoryButton && !m_accessoryButton->parent())
        delete m_accessoryButton.data();
    m_accessoryButton = button;
    connectAccessoryButton();
}

void JurvanCellView::connectAccessoryButton()
{
    if (m_accessoryButton)
        m_accessoryButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *sender) {
            accessoryButtonTapped(qobject_cast<pf::Button *>(sender));
        });
}

void JurvanCellView::setAccessoryType(qint64 type)
{
    if (type == m_accessoryType)
        return;
    m_accessoryType = type;
    reloadAccessoryButton();
    setNeedsLayout();
}

void JurvanCellView::setImage(const JurvanImageSource &image)
{
    showImageSource(m_imageView, image);
}

QSizeF JurvanCellView::accessorySize() const
{
    return m_accessoryType == kAccessoryDisclosureIndicator ? QSizeF(44, 44) : QSizeF(0, 0);
}

void JurvanCellView::reloadAccessoryButton()
{
    if (!m_accessoryButton)
        return;
    if (m_accessoryType == kAccessoryDisclosureIndicator) {
        m_accessoryButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(DisclosureImageName));
        if (m_accessoryButton->superview() != this)
            addSubview(m_accessoryButton);
        return;
    }
    m_accessoryButton->setImage(pf::Image());
    if (m_accessoryButton->superview() == this)
        m_accessoryButton->removeFromSuperview();
}

void JurvanCellView::accessoryButtonTapped(pf::Button *)
{
}

void JurvanCellView::getContentViewFrame(QRectF *contentFrame, QRectF *accessoryFrame, const QRectF &bounds) const
{
    const QSizeF accessory = accessorySize();
    const QRectF content(bounds.x(), bounds.y(), bounds.width() - accessory.width(), bounds.height());
    if (contentFrame)
        *contentFrame = content;
    if (accessoryFrame) {
        const qreal y = bounds.y() + PointRounding::nearest((bounds.height() - accessory.height()) * 0.5);
        *accessoryFrame = QRectF(content.right(), y, accessory.width(), accessory.height());
    }
}

void JurvanCellView::getImageViewFrame(QRectF *imageFrame, QRectF *textFrame, QRectF *detailFrame,
                                       const QRectF &contentRect) const
{
    const QSizeF image = m_imageView->image().isNull() ? QSizeF(0, 0) : m_imageView->image().size();
    const qreal strip = std::max(image.width(), image.height()) > 0 ? image.width() + m_imageViewRightGap : 0;
    if (imageFrame)
        *imageFrame = QRectF(contentRect.topLeft(), image);

    const QRectF texts = contentRect.adjusted(strip, 0, 0, 0);
    const qreal w = texts.width();
    const qreal h = texts.height();
    // An empty main text still takes one line.
    const QSizeF main = m_textLabel->text().isEmpty()
        ? QSizeF(0, PointRounding::up(pf::Font::lineHeight(m_textLabel->font())))
        : m_textLabel->sizeThatFits(QSizeF(w, h));
    const qreal mainHeight = PointRounding::up(std::min(main.height(), h));
    if (textFrame)
        *textFrame = QRectF(texts.x(), texts.y(), PointRounding::up(std::min(main.width(), w)), mainHeight);

    const qreal detailRoom = h - (mainHeight + m_betweenTextLabelsGap);
    const QSizeF detail = m_detailTextLabel->text().isEmpty()
        ? QSizeF(0, 0)
        : m_detailTextLabel->sizeThatFits(QSizeF(w, detailRoom));
    if (detailFrame)
        *detailFrame = QRectF(texts.x(), texts.y() + mainHeight + m_betweenTextLabelsGap,
                              PointRounding::up(std::min(detail.width(), w)),
                              PointRounding::up(std::min(detail.height(), detailRoom)));
}

QRectF JurvanCellView::insetContentRect(const QRectF &contentFrame) const
{
    return contentFrame.marginsRemoved(m_contentInsets);
}

qreal JurvanCellView::fittingWidth(qreal width)
{
    return width > 0 ? width : pf::Screen::main().applicationFrame().width();
}

void JurvanCellView::layoutSubviews()
{
    JurvanSeparatorView::layoutSubviews();
    QRectF contentFrame;
    QRectF accessoryFrame;
    getContentViewFrame(&contentFrame, &accessoryFrame, bounds());
    m_contentView->setFrame(contentFrame);
    if (m_accessoryButton)
        m_accessoryButton->setFrame(accessoryFrame);
    m_contentRect = insetContentRect(contentFrame);

    QRectF imageFrame;
    QRectF textFrame;
    QRectF detailFrame;
    getImageViewFrame(&imageFrame, &textFrame, &detailFrame, m_contentRect);
    m_imageView->setFrame(imageFrame);
    m_textLabel->setFrame(textFrame);
    m_detailTextLabel->setFrame(detailFrame);

    const qreal x = m_separatorInsets.left();
    const qreal width = bounds().width() - m_separatorInsets.left() - m_separatorInsets.right();
    const qreal height = topSeparator()->frame().height();
    topSeparator()->setFrame(QRectF(x, topSeparator()->frame().y(), width, height));
    bottomSeparator()->setFrame(QRectF(x, bottomSeparator()->frame().y(), width, height));
}

QSizeF JurvanCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal w = fittingWidth(size.width());
    QRectF contentFrame;
    getContentViewFrame(&contentFrame, nullptr, QRectF(0, 0, w, std::numeric_limits<double>::max()));
    m_contentRect = insetContentRect(contentFrame);
    QRectF imageFrame;
    QRectF textFrame;
    QRectF detailFrame;
    getImageViewFrame(&imageFrame, &textFrame, &detailFrame, m_contentRect);
    const qreal texts = textFrame.height() + m_betweenTextLabelsGap + detailFrame.height();
    return QSizeF(w, m_contentInsets.top() + std::max(imageFrame.height(), texts) + m_contentInsets.bottom());
}
