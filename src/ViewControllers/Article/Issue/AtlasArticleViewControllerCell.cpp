/*
 * Draws one item of an issue as a card, either with its text over a picture or as text alone, and
 * with its creator in a strip below. setIssueItem fills the views and picks the form, and
 * layoutSubviews places them accordingly. heightWithIssueItem works out the row height without a
 * cell, so its choices and sums have to agree with that layout. A tap on the creator strip goes to
 * the delegate together with the current item.
 */
#include "ViewControllers/Article/Issue/AtlasArticleViewControllerCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanIssueItem.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/Article/Issue/AtlasArticleViewControllerCellDelegate.h"

namespace {

const QColor kLineColor(220, 220, 220);
const QColor kTextTitleColor(67, 67, 67);
const QColor kTextDetailColor(160, 160, 160);

// Shared by setIssueItem and heightWithIssueItem, so the row height and the layout settle on the
// same form of card.
bool hasPicture(const JurvanIssueItem &item)
{
    return item.article && !item.article->imageId.isEmpty();
}

} // namespace

AtlasArticleViewControllerCell::AtlasArticleViewControllerCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    m_backgroundImageView = new pf::ImageView;
    m_backgroundImageView->setClipsToBounds(true);
    m_backgroundImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    contentView()->addSubview(m_backgroundImageView);
    m_shadeView = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image-shade")));
    m_shadeView->setFrame(QRectF(0, 70, bounds().width(), 110));
    // The cell may still change its width after construction, so the shade is set to stretch
    // along.
    m_shadeView->setAutoresizingMask(pf::View::FlexibleWidth);
    m_backgroundImageView->addSubview(m_shadeView);
    m_titleLabel = new pf::Label;
    m_titleLabel->setFont(pf::Font::boldSystem(16));
    m_titleLabel->setNumberOfLines(1);
    contentView()->addSubview(m_titleLabel);
    m_detailLabel = newDetailLabel(3);
    contentView()->addSubview(m_detailLabel);
    m_createUserView = new CreateUserView;
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { tapClick(); });
    m_createUserView->addGestureRecognizer(tap);
    contentView()->addSubview(m_createUserView);
    m_lineTopView = addLine();
    m_lineMidView = addLine();
    m_lineBottomView = addLine();
}

// Used both for the visible label and for the one that only measures, so the two share font,
// spacing and truncation. The caller owns the result until it gives it a parent.
RLBAttributedLabel *AtlasArticleViewControllerCell::newDetailLabel(int lines)
{
    auto *label = new RLBAttributedLabel;
    label->setFont(pf::Font::system(12));
    label->setNumberOfLines(lines);
    label->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    label->setLineSpacing(kAbstractLineSpacing);
    return label;
}

pf::View *AtlasArticleViewControllerCell::addLine()
{
    auto *line = new pf::View;
    line->setBackgroundColor(kLineColor);
    contentView()->addSubview(line);
    return line;
}

void AtlasArticleViewControllerCell::setIssueItem(const std::shared_ptr<JurvanIssueItem> &item)
{
    // The comparison is by pointer: an item changed in place and set again is not redrawn. A null
    // item leaves the card as it was.
    if (!item || item == m_issueItem)
        return;
    m_issueItem = item;
    m_hasImage = hasPicture(*item);
    m_backgroundImageView->setHidden(!m_hasImage);
    m_shadeView->setHidden(!m_hasImage);
    if (m_hasImage) {
        UIImageViewExtensions::setImage(m_backgroundImageView, item->article->imageId, contentView()->bounds().width(),
                                        kPictureHeight);
    } else {
        // A recycled cell may still be loading the picture of its earlier item, so that load is
        // stopped.
        m_backgroundImageView->cancelImageLoad();
    }
    m_titleLabel->setTextColor(m_hasImage ? QColor(Qt::white) : kTextTitleColor);
    m_detailLabel->setTextColor(m_hasImage ? QColor(Qt::white) : kTextDetailColor);
    m_detailLabel->setNumberOfLines(m_hasImage ? 2 : 3);
    m_titleLabel->setText(item->article ? item->article->title : QString());
    m_detailLabel->setText(item->abs);
    m_createUserView->setUser(item->article ? item->article->creator : nullptr);
    setNeedsLayout();
}

qreal AtlasArticleViewControllerCell::heightWithIssueItem(const JurvanIssueItem &item)
{
    if (hasPicture(item))
        return kPictureCardHeight;
    if (item.abs.isEmpty())
        return kTextCardHeight;
    std::unique_ptr<RLBAttributedLabel> label(newDetailLabel(3));
    label->setText(item.abs);
    const QSizeF box(300, 52);
    // Only the text's height is added, at most 52, because the 10 points below the title are there
    // with or without an abstract. A text 30 high makes the card kTextCardHeight + 30.
    return kTextCardHeight + label->sizeThatFits(box).boundedTo(box).height();
}

void AtlasArticleViewControllerCell::tapClick()
{
    if (m_delegate)
        m_delegate->createUserHeadImageViewClick(m_issueItem);
}

void AtlasArticleViewControllerCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const qreal width = contentView()->bounds().width();
    const QSizeF box(width - 20, 1000);
    m_lineTopView->setFrame(QRectF(0, 0, width, 0.5));
    // A single space keeps a line's height for a missing title, so the rows below do not move up
    // while the card's height stays fixed.
    if (m_titleLabel->text().isEmpty())
        m_titleLabel->setText(QStringLiteral(" "));
    const QSizeF title = m_titleLabel->sizeThatFits(box).boundedTo(box);
    const bool hasDetail = !m_detailLabel->text().isEmpty();
    const QSizeF detail = hasDetail ? m_detailLabel->sizeThatFits(box).boundedTo(box) : QSizeF();
    m_detailLabel->setHidden(!hasDetail);
    qreal rowTop = 0;
    if (m_hasImage) {
        m_backgroundImageView->setFrame(QRectF(0, 0, width, kPictureHeight));
        m_lineMidView->setFrame(QRectF(0, kPictureHeight - 0.5, width, 0.5));
        // Over a picture the text is stacked upwards from the bottom edge. With a detail 30 high,
        // the detail starts at kPictureHeight - 35.5 and the title ends at kPictureHeight - 45.5;
        // without one the title ends at kPictureHeight - 10.5.
        qreal titleBottom = kPictureHeight - 0.5 - 10;
        if (hasDetail) {
            const qreal detailTop = kPictureHeight - 0.5 - 5 - detail.height();
            m_detailLabel->setFrame(QRectF(QPointF(10, detailTop), detail));
            titleBottom = detailTop - 10;
        }
        m_titleLabel->setFrame(QRectF(QPointF(10, titleBottom - title.height()), title));
        rowTop = kPictureHeight;
    } else {
        m_titleLabel->setFrame(QRectF(QPointF(10, 10), title));
        // With a title 20 high and a detail 30 high, the title ends at 30, the detail spans 40 to
        // 70 and the line lies at 75. Without a detail the line lies at 45, exactly the detail's
        // height less.
        const qreal detailBottom = hasDetail ? m_titleLabel->frame().bottom() + 10 + detail.height()
                                             : m_titleLabel->frame().bottom() + 10;
        if (hasDetail)
            m_detailLabel->setFrame(QRectF(QPointF(10, m_titleLabel->frame().bottom() + 10), detail));
        m_lineMidView->setFrame(QRectF(0, detailBottom + 5, width, 0.5));
        rowTop = m_lineMidView->frame().bottom();
    }
    // In both forms the creator strip starts at rowTop, right below the middle line, and the
    // bottom line follows half a point under the strip.
    m_createUserView->setFrame(QRectF(0, rowTop, bounds().width(), CreateUserView::kHeight));
    m_lineBottomView->setFrame(QRectF(0, rowTop + CreateUserView::kHeight + 0.5, width, 0.5));
}
