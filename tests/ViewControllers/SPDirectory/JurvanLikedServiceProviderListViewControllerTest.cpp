/*
 * Checks the favourites list against the sample server, first with a signed-in user and then with
 * the connection dropped. After its load the list is kept up to date by notifications: a like, an
 * unlike and a call each change the rows without a new request. The tests post these themselves
 * and settle before reading the list's rules, then open a detail page from a row. The archive is
 * written through serial queues, so they are drained before it is relied on.
 */
#include "ViewControllers/SPDirectory/SPDirectoryTestSupport.h"

#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/SerialQueues.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanLikedServiceProviderListViewController.h"
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanSPDetailViewController.h"

namespace {

using Screen = JurvanLikedServiceProviderListViewController;
using Page = JurvanSPDetailViewController;

class JurvanLikedServiceProviderListViewControllerTest : public spdirectorytest::SPDirectoryScreenTest
{
protected:
    static QStringList ids(const Screen *list)
    {
        QStringList all;
        for (const auto &provider : list->rules().providers())
            all << provider->spId;
        return all;
    }
    // Settles after posting, so that the list has handled the change before the caller looks at
    // it.
    static void post(const QString &name, const QVariant &object)
    {
        pf::NotificationCenter::defaultCenter().post(name, object);
        uitest::settle();
    }
    // Has nothing but an id, which is enough for the list to add or remove a row. The cast to
    // CodingPtr matters, as receivers ask the QVariant for exactly that type.
    static QVariant record(const char *id)
    {
        auto provider = JurvanServiceProvider::fromDictionary(QJsonObject{{"id", QString::fromLatin1(id)}});
        return QVariant::fromValue(pf::CodingPtr(provider));
    }
};

} // namespace

TEST_F(JurvanLikedServiceProviderListViewControllerTest, ListsTheFavouritesAndFollowsThePagesAndTheCalls)
{
    signIn(QStringLiteral("aming"));
    Screen *list = push(new Screen);
    ASSERT_TRUE(rowsShown(list->tableView(), 3));
    shoot(QStringLiteral("sp-favourites"));
    EXPECT_EQ(ids(list), (QStringList{"901", "904", "907"}));
    EXPECT_TRUE(uitest::showsTexts(&window(), {Screen::DefaultTitle, QStringLiteral("老周开锁")}));
    EXPECT_NE(list->navigationBar()->leftButton(), nullptr);

    // From 901, 904, 907 the like puts 902 at the front and the unlike removes 901, leaving 902,
    // 904, 907. The call notification carries a plain id instead of a record, and 904 is at index
    // 1 by then.
    post(Page::JurvanSPDetailViewControllerDidLikeSP, record("902"));
    post(Page::JurvanSPDetailViewControllerDidUnlikeSP, record("901"));
    post(JurvanSDLibraryServiceProviders::JurvanServiceProviderPhoneDidCallNotification, QStringLiteral("904"));
    EXPECT_EQ(ids(list), (QStringList{"902", "904", "907"}));
    EXPECT_EQ(list->rules().providerAt(1)->spTimes, QStringLiteral("204"));
    ASSERT_TRUE(rowsShown(list->tableView(), 3));

    // Section 0, row 2 is the third favourite, 907, which none of the changes above touched.
    list->tableViewDidSelectRowAtIndexPath(list->tableView(), pf::IndexPath(0, 2));
    uitest::settle();
    auto *page = qobject_cast<Page *>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isLiked());
    EXPECT_EQ(page->likeStatusButton()->title(pf::Button::Normal), Page::LikedTitle);
    EXPECT_TRUE(requestsTo(QStringLiteral("sp/status")).isEmpty()) << "a favourite is not asked about";
    // Without this the archive could be read while a write is still waiting in its queue.
    pf::SerialQueues::waitForAll();
    EXPECT_EQ(JurvanSDLibraryServiceProviders::serviceProvidersFromCacheOfCategoryId(QStringLiteral("like"))->size(), 3)
        << "the archive holds the last load, not the changes since";
}

TEST_F(JurvanLikedServiceProviderListViewControllerTest, WithoutNetworkTheArchivedFavouritesShow)
{
    auto archived = JurvanServiceProvider::fromDictionary(QJsonObject{{"id", "907"}, {"name", "桂花巷社区诊所"}});
    JurvanSDLibraryServiceProviders::setServiceProvidersToCache({archived}, Screen::ArchiveId);
    // The archive must be complete before the screen is created, since it is all the list can show
    // once the request fails.
    pf::SerialQueues::waitForAll();
    server.faults().inject(QStringLiteral("/api/sp/liked"), sample::Fault::of(sample::Fault::Kind::DropConnection));
    Screen *list = push(new Screen);
    ASSERT_TRUE(rowsShown(list->tableView(), 1));
    EXPECT_EQ(toastText(), Screen::FailedText);
    EXPECT_EQ(ids(list), QStringList{"907"});
}
