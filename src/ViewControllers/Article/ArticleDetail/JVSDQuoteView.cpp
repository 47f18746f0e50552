/*
 * Shows a quote as a row of picture, name and time above a wrapping text, with a setter for each.
 * A setter returns early when its value is non-null and equal to the stored one, so repeated calls
 * cost no new layout. setCreatTime and setText measure against the bounds at the time of the call,
 * so the view needs its width before them. setText also changes the view's own height, so a caller
 * reads the frame afterwards.
 */
#include "ViewControllers/Article/ArticleDetail/JVSDQuoteView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "UICommon/Images/JurvanImageView.h"

#include <algorithm>

namespace {

const QColor greyText(153, 153, 153);

pf::Label *smallGreyLabel(const QRectF &frame, pf::View *parent)
{
    auto *label = new pf::Label(frame, parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(15));
    label->setTextColor(greyText);
    return label;
}

// Nothing is the same as a null text, so the first setting (and any null one) always lays out.
bool isSame(const QString &a, const QString &b)
{
    return !a.isNull() && !b.isNull() && a == b;
}

} // namespace

JVSDQuoteView::JVSDQuoteView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_imageView(new JurvanImageView(QRectF(20, 10, 20, 20), this)),
      m_nameLabel(smallGreyLabel(QRectF(44, 10, 210, 20), this)),
      m_creatTimeLabel(smallGreyLabel(QRectF(259, 10, 50, 20), this)),
      m_textLabel(new pf::Label(this))
{
    setBackgroundColor(QColor(252, 251, 247));
    m_textLabel->setFrame(QRectF(kTextX, kTextTop, textWidth(), 20));
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setNumberOfLines(0);
    m_textLabel->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_textLabel->setFont(pf::Font::system(15));
    m_textLabel->setTextColor(QColor(44, 129, 201));
}

void JVSDQuoteView::setImageId(const QString &imageId)
{
    if (isSame(imageId, m_imageId))
        return;
    // A null id gets here each time, since isSame does not count null as equal.
    m_imageId = imageId;
    m_imageView->displayImageId(imageId);
}

void JVSDQuoteView::setName(const QString &name)
{
    if (isSame(name, m_name))
        return;
    m_name = name;
    m_nameLabel->setText(name);
}

void JVSDQuoteView::setCreatTime(const QString &creatTime)
{
    if (isSame(creatTime, m_creatTime))
        return;
    m_creatTime = creatTime;
    // The label is made as wide as its text and its left edge moves, so the right edge stays
    // kTimeRightMargin from the view's edge. The frame given in the constructor holds only until
    // then.
    const qreal width = NSStringSizeOfFonts::sizeOfFonts(creatTime, m_creatTimeLabel->font(), 1, {}).width();
    m_creatTimeLabel->setFrame(QRectF(bounds().width() - width - kTimeRightMargin, 10, width, 20));
    m_creatTimeLabel->setText(creatTime);
}

qreal JVSDQuoteView::textWidth() const
{
    // A view narrower than the two margins gives 0 instead of a negative width.
    return std::max<qreal>(0, bounds().width() - kTextX - kTextRightMargin);
}

void JVSDQuoteView::setText(const QString &text)
{
    if (isSame(text, m_text))
        return;
    m_text = text;
    // Measured with the same font and width the label is given below, so the height fits the
    // wrapped lines.
    const qreal height = NSStringSizeOfFonts::sizeOfFonts(text, m_textLabel->font(), 0, QSizeF(textWidth(), 0)).height();
    m_textLabel->setText(text);
    m_textLabel->setFrame(QRectF(kTextX, kTextTop, textWidth(), height));
    const QRectF own = frame();
    // Position and width stay; only the height follows the text. A text 36 high makes the view 86
    // high.
    setFrame(QRectF(own.x(), own.y(), own.width(), height + 50));
}
