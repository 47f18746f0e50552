// The block-list row: what it shows for a user, drawn in a list offscreen at 320 × 568 to
// build/tests/screenshots/, and what its button posts.
#include "ViewControllers/Shared/BlockList/BlockListCell.h"
#include "ViewControllers/Shared/BlockList/BlockListNotifications.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The id also goes into the picture name, so id 31 gives "avatar.80.80.0.31" and each user asks
// for a picture of their own.
std::shared_ptr<JurvanUser> blockedUser(const QString &id, const QString &name, const QString &desc)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = id;
    user->userName = name;
    user->userAvatar = QStringLiteral("avatar.80.80.0.") + id;
    user->desc = desc;
    return user;
}

// Data source and delegate in one, with one row per entry of the list, in list order. The table is
// handed a pointer to it, so it has to live as long as the table does.
class BlockTable : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<std::shared_ptr<JurvanUser>> users;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(users.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // The cast holds because only BlockListCell objects are created under the "block"
        // identifier. A new cell is made just when none is waiting for reuse.
        auto *cell = static_cast<BlockListCell *>(table->dequeueReusableCell(QStringLiteral("block")));
        if (!cell)
            cell = new BlockListCell(QStringLiteral("block"));
        cell->setUser(users.at(indexPath.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &) override
    {
        return BlockListCell::height();
    }
};

class BlockListCellTest : public forumtest::ForumCellsTest
{
};

} // namespace

TEST_F(BlockListCellTest, RowsShowTheUsersAndTheirButtonPostsUnblock)
{
    pageBar()->setTitle(QStringLiteral("屏蔽列表"));
    BlockTable blocked;
    // The three users cover a full record, an empty description, for which the text "无" is
    // expected below, and a name too long for the space left of the button.
    blocked.users = {blockedUser("31", QStringLiteral("小鱼"), QStringLiteral("喜欢拍照，周末常去市集")),
                     blockedUser("32", QStringLiteral("老周"), QString()),
                     blockedUser("33", QStringLiteral("一个名字特别特别长的用户会被截断的"), QStringLiteral("卖旧书"))};
    auto *table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
    table->setBackgroundColor(Qt::white);
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    table->setDataSource(&blocked);
    table->setDelegate(&blocked);
    table->reloadData();
    // Avatars arrive after reloadData, so the shot waits until each visible row has its picture.
    ASSERT_TRUE(waitUntil([table] {
        for (pf::TableViewCell *cell : table->visibleCells()) {
            if (static_cast<BlockListCell *>(cell)->avatarImageView()->image().isNull())
                return false;
        }
        return true;
    }));
    writeShot(QStringLiteral("block-list-rows"));

    EXPECT_TRUE(uitest::showsTexts(root, {"屏蔽列表", "小鱼", "喜欢拍照", "老周", "无", "卖旧书", "取消屏蔽"}));
    const QList<pf::TableViewCell *> rows = table->visibleCells();
    // Three rows of 65 take 195 of the table's 504, so all of them are visible at once.
    ASSERT_EQ(rows.size(), 3);
    for (pf::TableViewCell *row : rows) {
        auto *cell = static_cast<BlockListCell *>(row);
        EXPECT_EQ(row->frame().height(), 65);
        // The numbers hang together: the avatar ends at 50 and the title starts 10 further on, the
        // button stops 15 short of the 320 width, and the separator fills the last of the 65
        // units, from 64 to 65.
        EXPECT_EQ(cell->avatarImageView()->frame(), QRectF(10, 10, 40, 40));
        EXPECT_EQ(cell->button()->frame().right(), 305);
        EXPECT_EQ(cell->button()->frame().top(), 2);
        EXPECT_EQ(cell->button()->frame().height(), 61);
        EXPECT_EQ(cell->titleLabel()->frame().left(), 60);
        EXPECT_EQ(cell->titleLabel()->frame().right(), cell->button()->frame().left());
        EXPECT_EQ(cell->detailLabel()->frame().top(), cell->titleLabel()->frame().bottom() + 4);
        EXPECT_EQ(cell->separator()->frame(), QRectF(0, 64, 320, 1));
    }

    QObject listener;
    // Collects the object each notification carries, which shows both how often the button posted
    // and which cell it named.
    QList<QObject *> heard;
    pf::NotificationCenter::defaultCenter().addObserver(&listener, kForumCellUnblock, [&](const pf::Notification &n) {
        heard << n.object().value<QObject *>();
    });
    auto *second = static_cast<BlockListCell *>(rows.at(1));
    pf::Button *button = second->button();
    // The finger works in window coordinates, so the button's own bounds are converted before the
    // centre is taken.
    uitest::Finger(window()).tap(window().convertRectFrom(button->bounds(), button).center());
    ASSERT_EQ(heard.size(), 1);
    // The notification names the cell, not the user, so a listener reaches the blocked user
    // through the cell's user().
    EXPECT_EQ(heard.first(), second);
    EXPECT_EQ(second->user(), blocked.users.at(1));
    // Deleted while the data source is still alive. Left under root, the table would keep pointers
    // to a local that is gone.
    delete table;
}

TEST_F(BlockListCellTest, OnlyANewUserChangesTheRow)
{
    BlockListCell cell(QStringLiteral("block"));
    auto shown = blockedUser("41", QStringLiteral("小鱼"), QStringLiteral("爱拍照"));
    cell.setUser(shown);
    // A null user is ignored and does not clear the row: the earlier record must still be there.
    cell.setUser(nullptr);
    EXPECT_EQ(cell.user(), shown);
    // A second object with the same contents. Shared pointers compare by address, so the next
    // check proves that the cell kept the first object.
    cell.setUser(blockedUser("41", QStringLiteral("小鱼"), QStringLiteral("爱拍照")));
    EXPECT_EQ(cell.user(), shown); // an equal record keeps the row as it is

    // The id stays 41 while the name and description differ, so the id alone must not decide
    // whether the row is updated.
    auto renamed = blockedUser("41", QStringLiteral("小鱼儿"), QString());
    cell.setUser(renamed);
    EXPECT_EQ(cell.user(), renamed);
    EXPECT_EQ(cell.titleLabel()->text(), QStringLiteral("小鱼儿"));
    EXPECT_EQ(cell.detailLabel()->text(), QStringLiteral("无"));
}
