/*
 * Draws the post menu, a black panel under a small arrow, and reports taps on it to a delegate.
 * The constructor makes the buttons for all items once and hides the bottom-row ones the rules
 * leave out; layoutSubviews then places shown and hidden alike. A tap goes through buttonTapped,
 * which flips a toggling button first and then calls the delegate method for that item. The view
 * itself changes nothing about the post.
 */
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/HexColor.h"
#include "ViewControllers/Forum/ForumDetail/CustomeButton.h"

namespace {

constexpr qreal kArrowRight = 15;
constexpr qreal kGapWidth = 1;
constexpr qreal kLineInset = 5;
constexpr quint32 kLineColor = 0x111111;

pf::View *makeLine(pf::View *parent)
{
    auto *line = new pf::View(parent);
    line->setBackgroundColor(pf::HexColor::fromRgb(kLineColor));
    return line;
}

} // namespace

// The three lines take m_containerView as their parent while members are being initialised, so the
// class must declare the container before them.
ForumArticlePopUpView::ForumArticlePopUpView(bool showDeleteButton, bool showTransactionButton, QWidget *parent)
    : pf::View(parent),
      m_menu{showDeleteButton, showTransactionButton},
      m_arrowImage(new pf::ImageView(
          UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("forum_detail_pop_uparrow")), this)),
      m_containerView(new pf::View(this)),
      m_horizonLine(makeLine(m_containerView)),
      m_verticalGap1(makeLine(m_containerView)),
      m_verticalGap2(makeLine(m_containerView))
{
    m_containerView->setBackgroundColor(Qt::black);
    // Slot i holds the button of the Item with value i, so the array has to follow the order of
    // the enum.
    for (int i = 0; i < int(m_buttons.size()); ++i)
        m_buttons.at(std::size_t(i)) = makeButton(Item(i));
    const QList<std::optional<Item>> bottom = ForumArticlePopUpRules::bottomRow(m_menu);
    // An empty cell equals no item. For a moderator's menu without a trade, Delete is shown and
    // Block, Inform and Transaction are hidden.
    for (Item item : {Item::Delete, Item::Block, Item::Inform, Item::Transaction})
        button(item)->setHidden(!bottom.contains(item));
}

CustomeButton *ForumArticlePopUpView::makeButton(Item item)
{
    const ForumArticlePopUpRules::Look &look = ForumArticlePopUpRules::look(item);
    auto *made = new CustomeButton(look.image, look.selectedImage, look.title, look.selectedTitle,
                                   ForumArticlePopUpRules::normalColor(), look.selectedColor, m_containerView);
    made->addTarget(this, pf::Control::TouchUpInside, [this, item](pf::Control *) { buttonTapped(item); });
    return made;
}

void ForumArticlePopUpView::buttonTapped(Item item)
{
    CustomeButton *tapped = button(item);
    // Flipped before the delegate is looked up, so the button changes even when nobody listens,
    // and selected below is the new state.
    if (ForumArticlePopUpRules::toggles(item))
        tapped->setSelected(!tapped->isSelected());
    ForumArticlePopUpViewDelegate *delegate = m_delegate.get();
    if (!delegate)
        return;
    const bool selected = tapped->isSelected();
    switch (item) {
    case Item::OnlyAuthor:
        delegate->forumArticlePopUpViewDidTapAuthorButton(this, selected);
        break;
    case Item::Sort:
        delegate->forumArticlePopUpViewDidTapSortButton(this, selected);
        break;
    case Item::Like:
        delegate->forumArticlePopUpViewDidTapLikeButton(this, selected);
        break;
    case Item::Delete:
        delegate->forumArticlePopUpViewDidTapDeleteButton(this);
        break;
    case Item::Block:
        delegate->forumArticlePopUpViewDidTapBlockButton(this);
        break;
    case Item::Inform:
        delegate->forumArticlePopUpViewDidTapInformButton(this);
        break;
    case Item::Transaction:
        delegate->forumArticlePopUpViewDidTapTransactionButton(this, selected);
        break;
    }
}

// Three equal columns split by 1-point lines; the bottom row uses the cells the rules give it.
void ForumArticlePopUpView::layoutSubviews()
{
    const qreal width = bounds().width();
    m_arrowImage->setFrame(QRectF(width - kArrowRight - kArrowWidth, 0, kArrowWidth, kArrowHeight));
    const QRectF panel(0, kArrowHeight, width, bounds().height() - kArrowHeight);
    m_containerView->setFrame(panel);

    // Two gaps are taken off before dividing: a width of 320 gives columns of 106, lines at 106
    // and 213, and cells starting at 0, 107 and 214.
    const qreal column = (width - 2 * kGapWidth) / 3;
    const qreal lineHeight = panel.height() - 2 * kLineInset;
    m_verticalGap1->setFrame(QRectF(column, kLineInset, kGapWidth, lineHeight));
    m_verticalGap2->setFrame(QRectF(2 * column + kGapWidth, kLineInset, kGapWidth, lineHeight));
    m_horizonLine->setFrame(QRectF(kLineInset, kRowHeight, width - 2 * kLineInset, kLineHeight));

    // Each step to the right is a column plus its gap, which keeps the buttons clear of the
    // vertical lines.
    const auto cell = [&](int index, qreal top) {
        return QRectF(index * (column + kGapWidth), top, column, kRowHeight);
    };
    const QList<Item> top = ForumArticlePopUpRules::topRow();
    for (int i = 0; i < top.size(); ++i)
        button(top.at(i))->setFrame(cell(i, 0));
    // A hidden item of the bottom row shares its cell with the one shown there.
    const qreal bottomTop = kRowHeight + kLineHeight;
    button(Item::Delete)->setFrame(cell(0, bottomTop));
    button(Item::Block)->setFrame(cell(0, bottomTop));
    button(Item::Transaction)->setFrame(cell(1, bottomTop));
    button(Item::Inform)->setFrame(cell(1, bottomTop));
}
