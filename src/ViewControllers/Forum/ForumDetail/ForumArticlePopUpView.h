#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpRules.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpViewDelegate.h"

#include <array>

class CustomeButton;

namespace pf {
class ImageView;
} // namespace pf

// The post page's menu: a black panel under a small arrow near its right edge, with two rows of
// items (ForumArticlePopUpRules says which). It reports taps to its delegate and acts on none;
// the host sets the items' selected states before showing it and places it
// (kHeight high, as wide as the page). GUI thread.
class ForumArticlePopUpView : public pf::View
{
    Q_OBJECT

public:
    using Item = ForumArticlePopUpRules::Item;
    static constexpr qreal kArrowWidth = 16;
    static constexpr qreal kArrowHeight = 8;
    static constexpr qreal kRowHeight = 105;
    static constexpr qreal kLineHeight = 0.5;
    static constexpr qreal kHeight = kArrowHeight + 2 * kRowHeight + kLineHeight;

    ForumArticlePopUpView(bool showDeleteButton, bool showTransactionButton, QWidget *parent = nullptr);

    ForumArticlePopUpViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ForumArticlePopUpViewDelegate *delegate) { m_delegate = delegate; }

    CustomeButton *button(Item item) const { return m_buttons.at(std::size_t(item)); }
    CustomeButton *onlyAuthorButton() const { return button(Item::OnlyAuthor); }
    CustomeButton *sortButton() const { return button(Item::Sort); }
    CustomeButton *likeButton() const { return button(Item::Like); }
    CustomeButton *deleteButton() const { return button(Item::Delete); }
    CustomeButton *blockButton() const { return button(Item::Block); }
    CustomeButton *informbutton() const { return button(Item::Inform); }
    CustomeButton *transactionButton() const { return button(Item::Transaction); }
    pf::ImageView *arrowImage() const { return m_arrowImage; }
    pf::View *containerView() const { return m_containerView; }
    pf::View *horizonLine() const { return m_horizonLine; }
    pf::View *verticalGap1() const { return m_verticalGap1; }
    pf::View *verticalGap2() const { return m_verticalGap2; }

protected:
    void layoutSubviews() override;

private:
    CustomeButton *makeButton(Item item);
    void buttonTapped(Item item);

    pf::DelegatePointer<ForumArticlePopUpViewDelegate> m_delegate;
    ForumArticlePopUpRules::Menu m_menu;
    pf::ImageView *m_arrowImage;
    pf::View *m_containerView;
    pf::View *m_horizonLine;
    pf::View *m_verticalGap1;
    pf::View *m_verticalGap2;
    std::array<CustomeButton *, 7> m_buttons{};
};
