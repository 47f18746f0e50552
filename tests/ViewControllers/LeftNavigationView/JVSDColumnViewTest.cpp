#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnView.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnViewDelegate.h"

#include <QJsonObject>

namespace {

using frametest::FrameTest;

class ChosenColumns : public JVSDColumnViewDelegate
{
public:
    QStringList chosen;
    void personalTitleViewTapped() override {}
    void settingsButtonTapped() override {}
    void feedPostArticleButtonTapped() override {}
    void cellDidSelectedWithClip(const std::shared_ptr<JurvanClip> &clip) override { chosen.append(clip->clipId); }
};

class JVSDColumnViewTest : public FrameTest
{
protected:
    JVSDColumnViewTest()
    {
        JurvanAppStatus::ClipList columns;
        int id = 100;
        for (qint32 type : {0, 4, 2, 3, 11, 13})
            columns.append(JurvanClip::fromDictionary(QJsonObject{{"clipId", ++id}, {"name", "栏目"}, {"type", type}}));
        JurvanAppStatus::sharedInstance().userColumns = columns;
        list = new JVSDColumnView(QRectF(0, 0, 250, 568));
        list->setDelegate(&delegate);
        window().addSubview(list);
        uitest::show(window());
        list->layoutIfNeeded();
    }
    ~JVSDColumnViewTest() override { JurvanAppStatus::sharedInstance().userColumns.clear(); }

    void choose(int row) { list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, row)); }

    ChosenColumns delegate;
    QPointer<JVSDColumnView> list;
};

TEST_F(JVSDColumnViewTest, OnlyFeedColumnsStaySelected)
{
    list->selectAndScrollToTop();
    EXPECT_TRUE(delegate.chosen.isEmpty()) << "selecting the top tells no one";
    EXPECT_EQ(list->selectedRow(), 0);
    for (int row : {1, 2, 3, 5, 4}) {
        const int before = list->selectedRow();
        choose(row);
        const qint32 type = JsonNumber::toInt32(JurvanAppStatus::sharedInstance().userColumns.at(row)->type.value_or(0));
        const bool feed = type == 0 || type == 2 || type == 3 || type == 11;
        EXPECT_EQ(list->selectedRow(), feed ? row : before) << "type " << type;
    }
    EXPECT_EQ(delegate.chosen, QStringList({"102", "103", "104", "106", "105"}));
}

TEST_F(JVSDColumnViewTest, ThePostButtonIsForPostingUsersOnly)
{
    auto user = std::make_shared<JurvanUser>();
    user->userName = QStringLiteral("溪畔阿明");
    user->role = 0;
    list->setUser(user);
    EXPECT_TRUE(list->postButton()->isHidden());
    EXPECT_EQ(list->userNameLabel()->text(), QStringLiteral("溪畔阿明"));
    user->role = 1;
    list->setUser(user);
    EXPECT_FALSE(list->postButton()->isHidden());
    list->setUser(nullptr);
    EXPECT_TRUE(list->postButton()->isHidden());
}

} // namespace
