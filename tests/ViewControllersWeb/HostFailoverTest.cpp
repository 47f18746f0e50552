/*
 * Checks that screens and calls follow the client to its second host after the first has failed.
 * The fixture puts a dead address ahead of the sample server, and failOver makes one call fail
 * before it switches hosts. The test then signs in, opens an article's link and opens the terms
 * page, comparing each address with the live host. The switch has to come first, since the later
 * steps count on the server answering.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "ViewControllers/Article/ArticleDetail/ArticleDetailViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/BaseViewController/WebViewController.h"

#include <QTcpServer>

namespace {

// Listening on port 0 lets the system pick a free port; closing the socket again leaves a number
// where a connection finds no listener.
quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The host table starts on a main host nobody serves; the sample server is the backup that
// answers once a failed call has failed over, as the feed page does.
class HostFailoverTest : public articletest::ArticleScreenTest
{
protected:
    HostFailoverTest()
    {
        // The dead address is both the main host and the first in the table, so the first call
        // goes there and the sample server comes next.
        WelmAppHostInfo::info().setMainHost(dead);
        JurvanHttpClient::setHostArray({dead, server.host()});
        ContentHost::setName(QStringLiteral("content.example"));
    }
    // The host table is static and outlives the fixture, so it is emptied for the tests that
    // follow.
    ~HostFailoverTest() override { JurvanHttpClient::setHostArray({}); }

    void failOver()
    {
        std::optional<pf::Error> failure;
        bool answered = false;
        JurvanHttpClient::sharedClient().GETOperationOfPath(
            QStringLiteral("version"), {}, [&](const QJsonValue &, const std::optional<pf::Error> &error) {
                failure = error;
                answered = true;
            });
        // The switch waits for the answer, and the answer must be an error; otherwise the test
        // would not show a failover.
        ASSERT_TRUE(waitUntil([&] { return answered; }));
        ASSERT_TRUE(failure) << "the main host is dead";
        JurvanHttpClient::sharedClient().exchangeHost();
    }

    WebViewController *openedWebPage(pf::NavigationController *stack)
    {
        uitest::settle();
        return qobject_cast<WebViewController *>(stack->topViewController());
    }

    // Both are initialised before the constructor's body runs, which already needs the dead
    // address.
    const QString dead = QStringLiteral("127.0.0.1:%1").arg(deadPort());
    const QString live = QStringLiteral("http://") + server.host();
};

TEST_F(HostFailoverTest, AfterAFailoverTheScreensAddressesAndCallsGoToTheHostThatAnswered)
{
    failOver();

    ASSERT_TRUE(signIn(QStringLiteral("aming"))) << "the sign-in call";
    EXPECT_EQ(server.requests().to(QStringLiteral("/login/check")).size(), 1);

    auto *page = new ArticleDetailViewController;
    page->setArticleId(QStringLiteral("3101"));
    auto *stack = new JurvanNavigationController(page);
    showRoot(stack);
    ASSERT_TRUE(waitUntil([page] { return page->linkOpener() != nullptr; })) << "the article call";
    page->linkViewTapped(false, QStringLiteral("http://content.example/c/7"));
    WebViewController *link = openedWebPage(stack);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->orginURL(), live + QStringLiteral("/c/7")) << "the article page's web link";

    auto *form = new JurvanScrollViewController;
    stack->pushViewController(form, false);
    uitest::settle();
    form->agreementLabelTapped();
    WebViewController *terms = openedWebPage(stack);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->orginURL(), live + JurvanScrollViewController::TermsOfUsePath)
        << "the account forms' terms page";
}

} // namespace
