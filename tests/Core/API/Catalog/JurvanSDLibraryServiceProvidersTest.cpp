/*
 * Checks the service-provider calls of JurvanSDLibrary, from the request that goes out to the
 * archive files left on disk. A table compares calls with their exact method, path and parameters;
 * further tests follow phone-call notifications, missing arguments and failed replies. The tree
 * tests hand category dictionaries straight to filteredSPCategoriesWithArray, and one feeds it a
 * served reply. The cache tests write through pf::ArchiveWriteQueue, so they wait for that queue
 * before looking at files.
 */
#include "Core/API/Catalog/CatalogTestSupport.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

using catalogtest::CatalogApiTest;
using catalogtest::CatalogRequestCase;
using Library = JurvanSDLibrary;

namespace {

class ServiceProviderRequestTest : public CatalogApiTest, public ::testing::WithParamInterface<CatalogRequestCase>
{
};

const QStringList likedPair{QStringLiteral("901"), QStringLiteral("904")};

// A row holds the test name, the call, the HTTP method, the path and the expected parameters as
// text. Null and empty differ: a null offset leaves the parameter out, an empty one is sent as
// "offset=". A size of -1 or 0 is left out, 20 goes out as size=20. An empty id list still makes a
// request, with "ids=".
const CatalogRequestCase providerRequests[] = {
    {"categories", [](auto block) { return Library::getServiseCategoryWithCompletionBlock(block); }, "GET",
     "/api/sp/cats", ""},
    {"allProvidersOfACategory",
     [](auto block) { return Library::getServiceProviderListWithCategoryId(QStringLiteral("11"), QString(), -1, block); },
     "GET", "/api/sp/list", "id=11"},
    {"firstPageWithoutSize",
     [](auto block) { return Library::getServiceProviderListWithCategoryId(QStringLiteral("11"), QStringLiteral(""), 0, block); },
     "GET", "/api/sp/list", "id=11&offset="},
    {"nextPage",
     [](auto block) { return Library::getServiceProviderListWithCategoryId(QStringLiteral("4"), QStringLiteral("20"), 20, block); },
     "GET", "/api/sp/list", "id=4&offset=20&size=20"},
    {"callCounters", [](auto block) { return Library::getServicePhoneCalledTimes(likedPair, block); }, "GET",
     "/api/sp/times", "ids=901;904"},
    {"callCountersOfNoProvider", [](auto block) { return Library::getServicePhoneCalledTimes(QStringList(), block); },
     "GET", "/api/sp/times", "ids="},
    {"like", [](auto block) { return Library::likeServiceProvider(QStringLiteral("902"), block); }, "GET",
     "/api/sp/like", "id=902"},
    {"unlike", [](auto block) { return Library::unlikeServiceProvider(QStringLiteral("901"), block); }, "GET",
     "/api/sp/unlike", "id=901"},
    {"likedStatus", [](auto block) { return Library::getServiceProviderLikedStatus(likedPair, block); }, "GET",
     "/api/sp/status", "id=901;904"},
    {"favourites", [](auto block) { return Library::getLikedSPWithCompletionBlock(block); }, "GET", "/api/sp/liked",
     ""},
};

TEST_P(ServiceProviderRequestTest, SendsItsExactRequest)
{
    ASSERT_TRUE(signIn());
    expectRequest(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceProviderRequestTest, ::testing::ValuesIn(providerRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

class JurvanSDLibraryServiceProvidersTest : public CatalogApiTest
{
protected:
    // Every phone-call notification posted while the fixture lives: its object, and whether it
    // came on the main thread.
    JurvanSDLibraryServiceProvidersTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, Library::JurvanServiceProviderPhoneDidCallNotification, [this](const pf::Notification &note) {
                calledProviders.append(note.object().toString());
                // One post off the main thread turns this false for good, even when later ones
                // arrive on it.
                postedOnMainThread = postedOnMainThread && pf::MainQueue::isMainThread();
            });
    }

    // Records a call and waits until its request was answered and anything it posts has run.
    void recordCall(const QString &phone, const QString &spId)
    {
        server.requests().clear();
        const auto operation = Library::recordServicePhoneCalled(phone, spId);
        // A failed ASSERT leaves this helper only; the calling test runs on to its own
        // expectations.
        ASSERT_NE(operation, nullptr);
        ASSERT_TRUE(waitUntil([&] { return operation->isFinished(); }));
        // A finished operation is not enough: its completion, which posts the notification, may
        // still be queued, and a check for no post would then pass too early.
        ASSERT_TRUE(waitForPostedTasks()) << "the answer's completion";
    }

    QObject observer;
    QStringList calledProviders;
    // Stays true when nothing is posted, so it says something only next to a check of
    // calledProviders.
    bool postedOnMainThread = true;
};

TEST_F(JurvanSDLibraryServiceProvidersTest, RecordedCallPostsTheProviderOnceTheServerHasIt)
{
    recordCall(QStringLiteral("0591-6621001"), QStringLiteral("901"));

    const auto request = server.requests().lastTo(QStringLiteral("/api/user/click"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, QStringLiteral("POST"));
    EXPECT_EQ(catalogtest::parameterText(*request), QStringLiteral("articleId=901&num=0591-6621001&type=sp"));
    EXPECT_EQ(calledProviders, QStringList{QStringLiteral("901")});
    EXPECT_TRUE(postedOnMainThread);
}

// A reply with code 5 is still an answer: the request got through, so the provider is posted just
// as after an accepted call.
TEST_F(JurvanSDLibraryServiceProvidersTest, RecordedCallPostsEvenWhenTheServerRefusesIt)
{
    apitest::RouteFolder refusing({{QStringLiteral("api/user/click"), R"({"method":"POST","reply":{"code":5,"message":"稍后再试"}})"}});
    LocalServer other(refusing.path());
    JurvanHttpClient::setAPIHost(other.host());
    ASSERT_NE(Library::recordServicePhoneCalled(QString(), QStringLiteral("904")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !calledProviders.isEmpty(); }));
    // The shared client outlives this server, so its connections are dropped before the server is
    // destroyed at the end of the test.
    JurvanHttpClient::sharedClient().clearConnectionCache();

    EXPECT_EQ(calledProviders, QStringList{QStringLiteral("904")});
    EXPECT_EQ(catalogtest::parameterText(*other.requests().lastTo(QStringLiteral("/api/user/click"))),
              QStringLiteral("articleId=904&type=sp"))
        << "no number: no \"num\"";
}

// Counterpart of the refusal above: with a dropped connection or a server error there is no usable
// answer, and calledProviders stays empty through both rounds.
TEST_F(JurvanSDLibraryServiceProvidersTest, FailedCallRecordPostsNothing)
{
    for (const auto kind : {sample::Fault::Kind::DropConnection, sample::Fault::Kind::ServerError}) {
        server.faults().inject(QStringLiteral("/api/user/click"), sample::Fault::of(kind));
        recordCall(QStringLiteral("13900002204"), QStringLiteral("904"));
    }
    EXPECT_TRUE(calledProviders.isEmpty());
}

// A null string or an absent list is refused before any request: the call returns nullptr, yet its
// block still gets an error. An empty list is a different input, which the request table shows
// going out.
TEST_F(JurvanSDLibraryServiceProvidersTest, MissingRequiredArgumentsSendNothingAndAnswerOnce)
{
    apitest::Completion list, times, like, unlike, status;
    EXPECT_EQ(Library::getServiceProviderListWithCategoryId(QString(), QString(), 20, list.block()), nullptr);
    EXPECT_EQ(Library::getServicePhoneCalledTimes(std::nullopt, times.block()), nullptr);
    EXPECT_EQ(Library::likeServiceProvider(QString(), like.block()), nullptr);
    EXPECT_EQ(Library::unlikeServiceProvider(QString(), unlike.block()), nullptr);
    EXPECT_EQ(Library::getServiceProviderLikedStatus(std::nullopt, status.block()), nullptr);
    EXPECT_EQ(Library::recordServicePhoneCalled(QStringLiteral("110"), QString()), nullptr);
    ASSERT_TRUE(waitUntil([&] { return list.calls && times.calls && like.calls && unlike.calls && status.calls; }));
    // Lets tasks still in the queue run, so that a block answered twice would show as two calls
    // below.
    waitForPostedTasks();

    for (const auto *completion : {&list, &times, &like, &unlike, &status}) {
        EXPECT_EQ(completion->calls, 1);
        ASSERT_TRUE(completion->error);
        EXPECT_EQ(completion->error->code(), 10002);
        EXPECT_TRUE(completion->onMainThread);
    }
    EXPECT_TRUE(server.requests().all().isEmpty());
    EXPECT_TRUE(calledProviders.isEmpty());
}

// A failing server or unreadable JSON becomes an error with a null reply. A code inside a
// well-formed reply does not, and is handed on as data.
TEST_F(JurvanSDLibraryServiceProvidersTest, RepliesReachTheBlockUnchangedAndFailuresAsErrors)
{
    apitest::Completion providers;
    sentRequest([](auto block) { return Library::getServiceProviderListWithCategoryId(QStringLiteral("11"), QString(), -1, block); },
                providers);
    const auto items = providers.reply[QStringLiteral("items")].toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(JurvanServiceProvider::fromDictionary(items.at(0))->spName, QStringLiteral("滨河家政保洁"));
    EXPECT_EQ(providers.reply[QStringLiteral("next")].toInt(), -1);

    apitest::Completion refused;
    sentRequest([](auto block) { return Library::getLikedSPWithCompletionBlock(block); }, refused);
    EXPECT_FALSE(refused.error) << "a refusal in the envelope is the caller's to read";
    EXPECT_EQ(refused.reply[QStringLiteral("code")].toInt(), 1);

    for (const auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson}) {
        server.faults().inject(QStringLiteral("/api/sp/cats"), sample::Fault::of(kind));
        apitest::Completion failed;
        sentRequest([](auto block) { return Library::getServiseCategoryWithCompletionBlock(block); }, failed);
        EXPECT_TRUE(failed.error);
        EXPECT_TRUE(failed.reply.isNull());
        EXPECT_TRUE(failed.onMainThread);
    }
}

// The category tree.

QVariant dictionary(const char *id, const char *parent)
{
    // Ids are strings on both sides, and a parent of "0" marks a top-level category in the trees
    // below.
    return QVariantMap{{QStringLiteral("id"), QString::fromLatin1(id)}, {QStringLiteral("parent"), QString::fromLatin1(parent)}};
}

QStringList idsOf(const QList<std::shared_ptr<JurvanSPCategory>> &categories)
{
    QStringList ids;
    for (const auto &category : categories)
        ids.append(category->catId);
    return ids;
}

// 1 and 4 have parent 0 and become the tops; 2 hangs below 1. Category 3 names 2 as its parent,
// which is no top, so it is left out instead of forming a third level.
TEST(SPCategoryTreeTest, KeepsTwoLevelsAndDropsCategoriesWithoutAKnownParent)
{
    const auto tops = Library::filteredSPCategoriesWithArray(
        {dictionary("1", "0"), dictionary("2", "1"), dictionary("3", "2"), dictionary("4", "0")});

    ASSERT_EQ(idsOf(tops), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    EXPECT_EQ(idsOf(*tops.at(0)->subCats), QStringList{QStringLiteral("2")});
    EXPECT_FALSE(tops.at(0)->subCats->at(0)->subCats) << "the second level gets no sub-categories";
    // A top without children holds an empty list, while a second-level category holds no list at
    // all. Code that walks the tree must therefore test subCats one level down before using it.
    ASSERT_TRUE(tops.at(1)->subCats);
    EXPECT_TRUE(tops.at(1)->subCats->isEmpty());
}

TEST(SPCategoryTreeTest, TakesMadeCategoriesAsTheyAreAndSkipsOtherElements)
{
    auto made = std::make_shared<JurvanSPCategory>();
    made->catId = QStringLiteral("7");
    made->parentId = QStringLiteral("0");
    // The list holds its own owner, a cycle of shared pointers, and gives the filter something old
    // to replace.
    made->subCats = QList<std::shared_ptr<JurvanSPCategory>>{made};
    // Of the five elements two count: the made category 7, and the JSON object 71 whose parent is
    // 7. The number, the bare string and the provider object are passed over without failing the
    // call.
    const auto tops = Library::filteredSPCategoriesWithArray(
        {QVariant::fromValue(pf::CodingPtr(made)), QVariant(12), QVariant(QStringLiteral("8")),
         QVariant(QJsonObject{{QStringLiteral("id"), QStringLiteral("71")}, {QStringLiteral("parent"), QStringLiteral("7")}}),
         QVariant::fromValue(pf::CodingPtr(std::make_shared<JurvanServiceProvider>()))});

    ASSERT_EQ(tops.size(), 1);
    EXPECT_EQ(tops.at(0), made) << "the same object";
    // The caller's object is altered in place: its old list gives way to 71, which also breaks the
    // cycle.
    EXPECT_EQ(idsOf(*made->subCats), QStringList{QStringLiteral("71")}) << "replaced, not added to";
}

// Category 0 names itself as parent, so matching children by parent id alone would put 0 and 5
// below it and make it its own descendant. Both are tops instead, and 0 gets no children.
TEST(SPCategoryTreeTest, ACategoryWithTheTopLevelMarkAsIdHoldsNoLoop)
{
    const auto tops = Library::filteredSPCategoriesWithArray({dictionary("0", "0"), dictionary("5", "0")});

    ASSERT_EQ(tops.size(), 2);
    EXPECT_TRUE(tops.at(0)->subCats->isEmpty());
}

TEST_F(JurvanSDLibraryServiceProvidersTest, SampleCategoriesMakeTheCategoryScreensTree)
{
    apitest::Completion categories;
    sentRequest([](auto block) { return Library::getServiseCategoryWithCompletionBlock(block); }, categories);
    const auto tops = Library::filteredSPCategoriesWithArray(
        categories.reply[QStringLiteral("cate")].toArray().toVariantList());

    ASSERT_EQ(tops.size(), 5);
    QList<qsizetype> subCounts;
    for (const auto &top : tops)
        subCounts.append(top->subCats->size());
    EXPECT_EQ(subCounts, (QList<qsizetype>{3, 2, 2, 1, 1}));
    EXPECT_EQ(tops.at(1)->catName, QStringLiteral("维修服务"));
    EXPECT_TRUE(tops.at(1)->lbs);
}

// The two archives.

class ServiceProviderCacheTest : public ::testing::Test
{
protected:
    ServiceProviderCacheTest() { context->appIdValue = QStringLiteral("yunxi"); }

    static std::shared_ptr<JurvanServiceProvider> provider(const char *id)
    {
        auto made = std::make_shared<JurvanServiceProvider>();
        made->spId = QString::fromLatin1(id);
        made->spName = QStringLiteral("老周开锁");
        return made;
    }

    static QStringList idsOf(const std::optional<JurvanSDLibrary::ProviderList> &providers)
    {
        QStringList ids;
        // An absent archive and an empty one both give no ids, so a test for absence has to look
        // at the optional itself.
        for (const auto &item : providers.value_or(JurvanSDLibrary::ProviderList()))
            ids.append(item->spId);
        return ids;
    }

    static QString cachePath(const QString &relative) { return QDir(pf::AppFolders::cachesPath()).filePath(relative); }

    TempDataRoot root;
    apitest::ScopedClientContext context;
};

TEST_F(ServiceProviderCacheTest, CategoryTreeComesBackWholeFromItsArchive)
{
    EXPECT_FALSE(Library::SPCategoriesFromCache());
    const auto tops = Library::filteredSPCategoriesWithArray({dictionary("1", "0"), dictionary("11", "1")});
    Library::setSPCategoryToCache(tops);

    // Read before the write queue is waited for, so the new tree must be visible even if its file
    // is not on disk yet. The second read in the loop comes after the wait.
    const auto atOnce = Library::SPCategoriesFromCache();
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));
    EXPECT_TRUE(QFileInfo(cachePath(QStringLiteral("yunxi_SPCategories/serviceProviderCategories"))).isFile());
    for (const auto &read : {atOnce, Library::SPCategoriesFromCache()}) {
        ASSERT_TRUE(read);
        ASSERT_EQ(read->size(), 1);
        EXPECT_EQ(*read->at(0), *tops.at(0));
        EXPECT_EQ(read->at(0)->subCats->at(0)->catId, QStringLiteral("11"));
    }
}

TEST_F(ServiceProviderCacheTest, EachCategoryKeepsItsOwnProvidersAndTheLaterWriteWins)
{
    // The first list for 11 holds 901 and 902, the later one 903. What is read back is 903 alone,
    // so a write replaces the list and two queued writes to one category keep their order.
    Library::setServiceProvidersToCache({provider("901"), provider("902")}, QStringLiteral("11"));
    Library::setServiceProvidersToCache({provider("904")}, QStringLiteral("like"));
    Library::setServiceProvidersToCache({provider("903")}, QStringLiteral("11"));
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));

    EXPECT_EQ(idsOf(Library::serviceProvidersFromCacheOfCategoryId(QStringLiteral("11"))), QStringList{QStringLiteral("903")});
    EXPECT_EQ(idsOf(Library::serviceProvidersFromCacheOfCategoryId(QStringLiteral("like"))), QStringList{QStringLiteral("904")});
    EXPECT_FALSE(Library::serviceProvidersFromCacheOfCategoryId(QStringLiteral("12")));
    // The folder name joins the app id set by the fixture and the category id, here yunxi and 11,
    // which keeps the categories in separate archives.
    EXPECT_TRUE(QFileInfo(cachePath(QStringLiteral("yunxi_ServiceProviders_11/serviceProviders"))).isFile());
    EXPECT_TRUE(QFileInfo(cachePath(QStringLiteral("yunxi_ServiceProviders_like/serviceProviders"))).isFile());
}

// An id with path separators would lead out of its own folder, so the write leaves no file and a
// later read finds nothing.
TEST_F(ServiceProviderCacheTest, ACategoryIdThatIsNoFolderNameKeepsNothing)
{
    const QString escaping = QStringLiteral("../../escaped");
    Library::setServiceProvidersToCache({provider("901")}, escaping);
    ASSERT_TRUE(pf::ArchiveWriteQueue::waitForDone(5000));

    EXPECT_FALSE(Library::serviceProvidersFromCacheOfCategoryId(escaping));
    // Walks the whole data root, as a file put in some other folder would not show in the read
    // above.
    QDirIterator files(pf::AppFolders::dataRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_FALSE(files.next().endsWith(QStringLiteral("/serviceProviders")));
    EXPECT_FALSE(QFileInfo::exists(QDir(pf::AppFolders::cachesPath()).filePath(QStringLiteral("../../escaped"))));
}

} // namespace
