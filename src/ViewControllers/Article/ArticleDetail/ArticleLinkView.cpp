/*
 * Draws a link as text over a stretched picture. The constructor makes both subviews and tags
 * them, and layoutSubviews() finds them by tag and places them. sizeConstrainedTo() lets a page
 * work out the frame beforehand; both measure the text with the same font and insets, so the
 * insets must be set before either runs.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleLinkView.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"

#include <cmath>

namespace {

// The pill's ends keep their shape when it stretches.
const QMarginsF kCapInsets(25, 0, 17, 0);

} // namespace

ArticleLinkView::ArticleLinkView(const QString &text, const QString &url, const QString &imageName, QWidget *parent)
    : pf::View(QRectF(), parent), m_url(url), m_text(text)
{
    auto *background = new pf::ImageView(this);
    background->setTag(kBackgroundTag);
    background->setImage(pf::ImageCatalog::shared().named(imageName).resizableWithCapInsets(kCapInsets));
    auto *label = new pf::Label(this);
    label->setTag(kLabelTag);
    label->setText(text);
    label->setFont(pf::Font::system(kFontSize));
    label->setTextColor(Qt::white);
    label->setBackgroundColor(Qt::transparent);
}

QSizeF ArticleLinkView::textSize(const QSizeF &constraint) const
{
    return NSStringMySizeWithFont::mySizeWithFont(m_text, pf::Font::system(kFontSize), constraint);
}

// With insets 24 and 19 and a width of 300, the text may take 257. Text 100.2 wide then gives
// 143.2, rounded up to 144 so the end isn't cut.
QSizeF ArticleLinkView::sizeConstrainedTo(const QSizeF &size) const
{
    const qreal available = size.width() - m_labelLeftInset - m_labelRightInset;
    if (available <= 0)
        return QSizeF(0, 0);
    const qreal textWidth = textSize(QSizeF(available, size.height())).width();
    return QSizeF(std::ceil(float(textWidth + m_labelLeftInset + m_labelRightInset)), std::trunc(size.height()));
}

void ArticleLinkView::layoutSubviews()
{
    auto *background = viewWithTag(kBackgroundTag);
    auto *label = viewWithTag(kLabelTag);
    if (!background || !label)
        return;
    background->setFrame(bounds());
    const QSizeF text = textSize(QSizeF(frame().width() - m_labelLeftInset - m_labelRightInset, frame().height()));
    // The top offset is cut to whole points: text 19 high in a view of 30 starts at 5, not 5.5.
    label->setFrame(QRectF(m_labelLeftInset, std::trunc((frame().height() - text.height()) / 2), std::ceil(text.width()),
                           std::trunc(text.height())));
}
