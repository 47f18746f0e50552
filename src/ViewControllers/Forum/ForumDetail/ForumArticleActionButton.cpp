/*
 * Stacks a background, an icon and a caption in a plain view and runs the owner's block from a tap
 * recognizer. The setters change the subviews at once and ask for a new layout, where the caption
 * is measured again.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticleActionButton.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/Drawing/PointRounding.h"

namespace {

const QString backgroundImage = QStringLiteral("forum_detail_icon_bg");
const QString highlightedBackgroundImage = QStringLiteral("forum_detail_icon_bg_hl");

} // namespace

ForumArticleActionButton::ForumArticleActionButton(const pf::Image &image, const QString &text, QWidget *parent)
    : pf::View(parent),
      m_bgView(new pf::ImageView(this)),
      m_imageView(new pf::ImageView(this)),
      m_label(new pf::Label(this))
{
    setBackgroundColor(Qt::transparent);
    m_bgView->setImage(UIImageThemes::imageWithCurrentThemeNamed(backgroundImage));
    m_imageView->setBackgroundColor(Qt::transparent);
    m_imageView->setImage(image);
    m_label->setText(text);
    m_label->setTextColor(CaptionColor);
    m_label->setFont(pf::Font::system(12));
    m_label->setBackgroundColor(Qt::transparent);
    auto *tap = new pf::TapGestureRecognizer(this);
    // The block is looked up at the time of the tap, so the owner may set, replace or clear it
    // later; without one a tap does nothing.
    tap->addAction([this](pf::GestureRecognizer *) {
        if (m_tapBlock)
            m_tapBlock();
    });
    addGestureRecognizer(tap);
}

void ForumArticleActionButton::setText(const QString &text)
{
    m_label->setText(text);
    setNeedsLayout();
}

void ForumArticleActionButton::setImage(const pf::Image &image)
{
    m_imageView->setImage(image);
    setNeedsLayout();
}

void ForumArticleActionButton::setHighlight(bool highlight)
{
    m_highlight = highlight;
    m_label->setTextColor(highlight ? HighlightedCaptionColor : CaptionColor);
    m_bgView->setImage(UIImageThemes::imageWithCurrentThemeNamed(highlight ? highlightedBackgroundImage : backgroundImage));
    setNeedsLayout();
}

// In a button 50 wide the icon starts at 25 - 9 = 16 and spans 9 to 27 from the top, so the
// caption begins at 30. A caption 24 wide starts at 13. The caption is measured without a width
// limit, so a long one reaches past both edges evenly.
void ForumArticleActionButton::layoutSubviews()
{
    pf::View::layoutSubviews();
    const QRectF area = bounds();
    m_bgView->setFrame(area);
    m_imageView->setFrame(QRectF(area.width() / 2 - kIconSide / 2, kIconTop, kIconSide, kIconSide));
    const QSizeF caption = PointRounding::up(m_label->sizeThatFits(QSizeF()));
    m_label->setFrame(QRectF((area.width() - caption.width()) / 2, m_imageView->frame().bottom() + kCaptionGap,
                             caption.width(), caption.height()));
}
