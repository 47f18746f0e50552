/*
 * Drives the post menu as a real view: the fixture lays it out over a dimmed page, taps it with a
 * simulated finger and acts as its delegate, writing each message to a list. The tests compare
 * that list with the expected order and read captions, colours and frames back from the buttons.
 * The menu is built from two flags, showDelete and showTransaction, while the selected states are
 * set on the buttons afterwards.
 */
#include "ViewControllers/Forum/ForumDetail/CustomeButton.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticlePopUpView.h"

#include "ForumCellsTestSupport.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"

namespace {

using Item = ForumArticlePopUpRules::Item;

// The fixture is its own delegate, so a test taps the menu and then reads what was reported from
// taps.
class ForumArticlePopUpViewTest : public forumtest::ForumCellsTest, public ForumArticlePopUpViewDelegate
{
protected:
    // The menu as the post page shows it: under the bar, over a dimmed page.
    ForumArticlePopUpView *showMenu(bool showDelete, bool showTransaction)
    {
        pageBar();
        auto *mask = new pf::View(QRectF(0, 64, 320, 504), root);
        mask->setBackgroundColor(QColor(0, 0, 0, 128));
        auto *menu = new ForumArticlePopUpView(showDelete, showTransaction, root);
        // The top is 8 points above the mask's edge at 64. The arrow takes those 8 points, so the
        // black panel itself starts level with the mask: 56 + 8 = 64.
        menu->setFrame(QRectF(0, 56, 320, ForumArticlePopUpView::kHeight));
        menu->setDelegate(this);
        // Taps and geometry checks read frames straight away, so the layout has to be done before
        // the menu is handed out.
        menu->layoutIfNeeded();
        return menu;
    }
    // Taps the centre of the view, moved by the offset in window points. On an item 106 by 105, an
    // offset of (-40, -40) lands 13 points from its left edge, well away from icon and caption.
    void tap(pf::View *view, QPointF offset = {})
    {
        uitest::Finger(window()).tap(window().convertRectFrom(view->bounds(), view).center() + offset);
    }
    static QStringList shownBottomRow(ForumArticlePopUpView *menu)
    {
        QStringList titles;
        // The result follows this list, not the screen. Delete and block come before the trade
        // item and inform, matching the first and second cell of the row.
        for (Item item : {Item::Delete, Item::Block, Item::Transaction, Item::Inform}) {
            if (!menu->button(item)->isHidden())
                titles.append(menu->button(item)->label()->text());
        }
        return titles;
    }
    static QColor captionColor(CustomeButton *button) { return button->label()->textColor(); }

    void forumArticlePopUpViewDidTapAuthorButton(ForumArticlePopUpView *, bool selected) override
    {
        // The bool is formatted as a number, so a switched-on item reads "author 1" and a
        // switched-off one "author 0".
        taps.append(QStringLiteral("author %1").arg(selected));
    }
    void forumArticlePopUpViewDidTapSortButton(ForumArticlePopUpView *, bool selected) override
    {
        taps.append(QStringLiteral("sort %1").arg(selected));
    }
    void forumArticlePopUpViewDidTapLikeButton(ForumArticlePopUpView *, bool selected) override
    {
        taps.append(QStringLiteral("like %1").arg(selected));
    }
    void forumArticlePopUpViewDidTapBlockButton(ForumArticlePopUpView *) override { taps.append(QStringLiteral("block")); }
    void forumArticlePopUpViewDidTapInformButton(ForumArticlePopUpView *) override { taps.append(QStringLiteral("inform")); }
    void forumArticlePopUpViewDidTapDeleteButton(ForumArticlePopUpView *) override { taps.append(QStringLiteral("delete")); }
    void forumArticlePopUpViewDidTapTransactionButton(ForumArticlePopUpView *, bool selected) override
    {
        taps.append(QStringLiteral("trade %1").arg(selected));
    }

    QStringList taps;
};

} // namespace

TEST_F(ForumArticlePopUpViewTest, TogglingItemsFlipTheirLookAndReportTheNewState)
{
    ForumArticlePopUpView *menu = showMenu(true, true);
    CustomeButton *author = menu->onlyAuthorButton();
    EXPECT_EQ(author->label()->text(), "只看楼主");
    EXPECT_EQ(captionColor(author), QColor(0xcccccc));
    tap(author->icon());
    EXPECT_EQ(author->label()->text(), "取消只看楼主");
    EXPECT_EQ(captionColor(author), QColor(0x3498db));
    EXPECT_EQ(author->icon()->image().bitmap(),
              UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("forum_more_author_pressed")).bitmap());
    // The second tap lands on the caption instead of the icon, so both parts are shown to pass the
    // tap on to the item.
    tap(author->label());
    EXPECT_EQ(author->label()->text(), "只看楼主");
    // Anywhere on the item counts, once.
    tap(menu->sortButton(), QPointF(-40, -40));
    tap(menu->likeButton());

    // A closed trade offers resuming; its caption keeps the normal grey.
    CustomeButton *trade = menu->transactionButton();
    // Selecting from code changes the look but reports nothing: the list below holds no "trade 1",
    // only the "trade 0" of the tap that follows.
    trade->setSelected(true);
    EXPECT_EQ(trade->label()->text(), "恢复交易");
    EXPECT_EQ(captionColor(trade), QColor(0xcccccc));
    tap(trade);
    EXPECT_EQ(trade->label()->text(), "关闭交易");
    tap(menu->deleteButton());
    // Six taps after the first two states, each logged once and in order; toggling items carry
    // their new state, delete carries none.
    EXPECT_EQ(taps, (QStringList{"author 1", "author 0", "sort 1", "like 1", "trade 0", "delete"}));

    // Items without a selected look stay as they are.
    menu->deleteButton()->setSelected(true);
    EXPECT_EQ(menu->deleteButton()->label()->text(), "删除帖子");
    EXPECT_EQ(captionColor(menu->deleteButton()), QColor(0xcccccc));
    // The flag is still kept, even though this item has nothing different to show for it.
    EXPECT_TRUE(menu->deleteButton()->isSelected());
}

TEST_F(ForumArticlePopUpViewTest, PanelGeometry)
{
    ForumArticlePopUpView *menu = showMenu(false, false);
    // The height is the 8-point arrow plus a 210.5-point panel, and the panel is two rows of 105
    // with a 0.5 line between them.
    EXPECT_EQ(ForumArticlePopUpView::kHeight, 218.5);
    EXPECT_EQ(menu->arrowImage()->frame(), QRectF(289, 0, 16, 8));
    EXPECT_EQ(menu->containerView()->frame(), QRectF(0, 8, 320, 210.5));
    EXPECT_EQ(menu->containerView()->backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(menu->horizonLine()->frame(), QRectF(5, 105, 310, 0.5));
    // Three columns of 106 and two gaps of 1 fill the width of 320. The gaps stop 5 short of the
    // panel at both ends: 210.5 - 10 = 200.5.
    EXPECT_EQ(menu->verticalGap1()->frame(), QRectF(106, 5, 1, 200.5));
    EXPECT_EQ(menu->verticalGap2()->frame(), QRectF(213, 5, 1, 200.5));
    EXPECT_EQ(menu->verticalGap1()->backgroundColor(), QColor(0x111111));
    EXPECT_EQ(menu->onlyAuthorButton()->frame(), QRectF(0, 0, 106, 105));
    EXPECT_EQ(menu->likeButton()->frame(), QRectF(214, 0, 106, 105));
    EXPECT_EQ(menu->blockButton()->frame(), QRectF(0, 105.5, 106, 105));
    EXPECT_EQ(menu->informbutton()->frame(), QRectF(107, 105.5, 106, 105));
    // Icon above caption, 10 apart, centred in the item.
    CustomeButton *sort = menu->sortButton();
    // Both rectangles are brought into the item's own coordinates, so they compare whatever views
    // lie between.
    const QRectF icon = sort->convertRectFrom(sort->icon()->bounds(), sort->icon());
    const QRectF caption = sort->convertRectFrom(sort->label()->bounds(), sort->label());
    EXPECT_EQ(caption.top(), icon.bottom() + 10);
    EXPECT_EQ(icon.center().x(), 53);
    EXPECT_EQ(caption.center().x(), 53);
    EXPECT_NEAR((icon.top() + caption.bottom()) / 2, 52.5, 0.5);
}

TEST_F(ForumArticlePopUpViewTest, MenuPerRole)
{
    struct Shot
    {
        const char *name;
        bool showDelete;
        bool showTransaction;
        bool tradeClosed;
        QStringList bottom;
    };
    const Shot shots[] = {
        {"forum-menu-reader", false, false, false, {"屏蔽作者", "举报"}},
        {"forum-menu-administrator", true, false, false, {"删除帖子"}},
        {"forum-menu-trade-author", true, true, false, {"删除帖子", "关闭交易"}},
        {"forum-menu-closed-trade-author", true, true, true, {"删除帖子", "恢复交易"}},
    };
    for (const Shot &shot : shots) {
        SCOPED_TRACE(shot.name);
        // Each shot starts from an empty root. Otherwise the text search over root could be
        // satisfied by captions left from the previous menu.
        for (pf::View *child : root->subviews())
            delete child;
        ForumArticlePopUpView *menu = showMenu(shot.showDelete, shot.showTransaction);
        // The page's state: only the author's floors, liked.
        menu->onlyAuthorButton()->setSelected(true);
        menu->likeButton()->setSelected(true);
        // Set in every shot, also where the trade item is hidden; the bottom row must not show it
        // because of that.
        menu->transactionButton()->setSelected(shot.tradeClosed);
        writeShot(QString::fromLatin1(shot.name));
        EXPECT_EQ(shownBottomRow(menu), shot.bottom);
        // The search covers the whole root, and its first text is not one of the menu's captions.
        EXPECT_TRUE(uitest::showsTexts(root, QStringList{"查看帖子", "取消只看楼主", "倒序查看", "取消喜欢"} + shot.bottom));
        EXPECT_EQ(captionColor(menu->likeButton()), QColor(0xe74c3c));
        EXPECT_EQ(captionColor(menu->sortButton()), QColor(0xcccccc));
    }
}
