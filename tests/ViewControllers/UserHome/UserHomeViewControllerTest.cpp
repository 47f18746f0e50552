#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Contribute/DraftCell.h"
#include "ViewControllers/Contribute/DraftViewController.h"
#include "ViewControllers/LeftNavigationView/ViewController.h"
#include "ViewControllers/UserHome/UserHomeTableViewCell.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"
#include "support/TempDataRoot.h"

namespace {

class UserHomeTest : public frametest::FrameTest
{
protected:
    UserHomeTest()
    {
        auto user = std::make_shared<JurvanUser>();
        user->userId = QStringLiteral("2001");
        user->userName = QStringLiteral("溪畔阿明");
        JurvanSDLibraryAccount::setCurrentUser(user, false);
        auto &status = JurvanAppStatus::sharedInstance();
        for (auto *list : {&status.allDrafts, &status.articleDrafts, &status.postDrafts, &status.zonePostDrafts,
                               &status.confirmDrafts})
                *list = QList<std::shared_ptr<JurvanDraft>>();
        drawer = new ViewController;
        root = new JurvanNavigationController(drawer);
        showRoot(root);
        uitest::settle();
    }
    ~UserHomeTest() override
    {
        if (root && root->presentedViewController())
            root->dismissViewController(false);
        uitest::settle();
        NewDraftPostManager::manager().reset();
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    }

    pf::ViewController *shownTop() const
    {
        auto *wrapper = qobject_cast<pf::NavigationController *>(root->presentedViewController());
        return wrapper ? wrapper->topViewController() : nullptr;
    }
    // The row of the home that shows the text.
    pf::TableViewCell *rowWithText(UserHomeViewController *home, const QString &text)
    {
        pf::TableView *table = home->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                if (auto *cell = qobject_cast<UserHomeTableViewCell *>(table->cellForRowAtIndexPath(pf::IndexPath(section, row)));
                    cell && cell->textLabel()->text() == text)
                    return cell;
        return nullptr;
    }

    TempDataRoot dataRoot;
    uitest::ImmediateAnimations immediate;
    QPointer<ViewController> drawer;
    QPointer<JurvanNavigationController> root;
};

// The drafts box is reached as the user reaches it: the drawer's user opens the home, whose
// "草稿箱" row opens the box with the stored drafts.
TEST_F(UserHomeTest, TheDraftsRowOfTheHomeOpensTheDraftsBox)
{
    auto kept = std::make_shared<JurvanDraft>();
    kept->draftType = JurvanDraft::Contribute;
    kept->postStatus = DraftPostStatus::Kept;
    kept->title = QStringLiteral("溪口老街修缮完工");
    DraftBox::fileDraft(kept);

    drawer->personalTitleViewTapped();
    uitest::settle();
    auto *home = qobject_cast<UserHomeViewController *>(shownTop());
    ASSERT_NE(home, nullptr) << "the signed-in user's home opens";
    EXPECT_EQ(home->navigationBar()->title(), QStringLiteral("溪畔阿明"));
    pf::TableViewCell *drafts = rowWithText(home, QStringLiteral("草稿箱"));
    ASSERT_NE(drafts, nullptr);
    EXPECT_NE(rowWithText(home, QStringLiteral("我的喜欢")), nullptr);

    uitest::Finger(window()).tap(drafts->convertPointTo(drafts->bounds().center(), nullptr));
    uitest::settle();
    auto *box = qobject_cast<DraftViewController *>(shownTop());
    ASSERT_NE(box, nullptr) << "the drafts box is pushed over the home";
    ASSERT_EQ(box->tableView()->numberOfRowsInSection(0), 1);
    auto *cell = qobject_cast<DraftCell *>(box->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(box->draftForIndexPath(pf::IndexPath(0, 0))->title, kept->title);
}

} // namespace
