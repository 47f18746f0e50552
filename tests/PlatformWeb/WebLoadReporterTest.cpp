#include "PlatformWeb/WebError.h"
#include "PlatformWeb/WebLoadReporter.h"

#include <gtest/gtest.h>

using namespace pf;

namespace {

using Outcome = WebLoadReporter::Outcome;

class WebLoadReporterTest : public ::testing::Test {
protected:
    WebLoadReporter reporter{[this](const WebLoadReporter::Report &report) {
        if (report.started)
            told.append("start");
        else if (report.succeeded)
            told.append("finish");
        else
            told.append(QStringLiteral("fail %1").arg(report.error.code()));
    }};
    QStringList told;
    const QUrl page{"http://127.0.0.1:41001/web/links.html"};
    const QUrl next{"http://127.0.0.1:41001/web/plain.html"};
};

TEST_F(WebLoadReporterTest, EachLetThroughLoadStartsAndEndsOnce)
{
    reporter.loadStarted(page);
    reporter.loadEnded(page, Outcome::Succeeded, {});
    reporter.loadStarted(next);
    // The engine ends a load at the address it ended on (redirects, later navigations).
    reporter.loadEnded(QUrl("http://127.0.0.1:41002/moved.html"), Outcome::Failed, "net::ERR_CONNECTION_REFUSED");
    reporter.loadStarted(page);
    reporter.loadEnded(page, Outcome::Stopped, {});
    reporter.loadStarted(page);
    reporter.loadEnded(QUrl("ftp://127.0.0.1/moved.txt"), Outcome::Failed, "net::ERR_ABORTED");
    // An end without a start of ours (the engine's own) is not passed on.
    reporter.loadEnded(page, Outcome::Succeeded, {});
    EXPECT_EQ(told, (QStringList{"start", "finish", "start", "fail 2", "start", "fail 3", "start",
                                 QStringLiteral("fail %1").arg(WebError::UnsupportedScheme)}));
}

TEST_F(WebLoadReporterTest, RefusedNavigationsSayNothingAndRefusedSchemesFailOnce)
{
    reporter.navigationDeclined(next);
    reporter.loadStarted(next);
    reporter.loadEnded(next, Outcome::Failed, "net::ERR_ABORTED");
    reporter.loadStarted(QUrl("ftp://127.0.0.1/notice.txt"));
    reporter.loadEnded(QUrl("ftp://127.0.0.1/notice.txt"), Outcome::Failed, "net::ERR_ABORTED");
    reporter.schemeRefused(QUrl("file:///etc/hostname"));
    // A refusal is used up, and one during a load ends with it: the address later loads and
    // reports as usual.
    reporter.loadStarted(page);
    reporter.navigationDeclined(next);
    reporter.loadEnded(page, Outcome::Succeeded, {});
    reporter.loadStarted(next);
    reporter.loadEnded(next, Outcome::Succeeded, {});
    EXPECT_EQ(told, (QStringList{QStringLiteral("fail %1").arg(WebError::UnsupportedScheme),
                                 QStringLiteral("fail %1").arg(WebError::UnsupportedScheme), "start", "finish",
                                 "start", "finish"}));
}

} // namespace
