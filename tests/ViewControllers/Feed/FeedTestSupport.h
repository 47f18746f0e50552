#pragma once

#include "Platform/UI/ScreenTexts.h"
#include "ViewControllers/FrameTestSupport.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class JurvanArticle;
class JurvanClip;
class JurvanUser;

namespace pf {
class ImageLoader;
class View;
} // namespace pf

namespace feedtest {

// A shown window in the grey theme, app "12" talking to a sample server on loopback (its images
// too), the feed lists of the application state emptied and a signed-in reader; everything is put
// back afterwards.
class FeedScreenTest : public frametest::FrameTest
{
protected:
    FeedScreenTest();
    ~FeedScreenTest() override;

    // Signs the sample account in on the server; its token goes with every request.
    void signIn(const QString &username, const QString &userId, int role);
    // The column as the start-up reply describes it; nil when the server has none.
    std::shared_ptr<JurvanClip> column(const QString &clipId);
    // The columns of the start-up reply, as the server sends them.
    QJsonArray startupColumns();
    // A JurvanArticle built from a feed dictionary.
    static std::shared_ptr<JurvanArticle> article(const QJsonObject &dictionary);
    // The text of the toast on screen; empty when none shows.
    QString toastText() const;
    int requestsTo(const QString &path) { return int(server.requests().to(path).size()); }

    // The feeds kept on the device are the test's own: a kept feed would stand in for a later
    // test's request.
    TempDataRoot dataRoot;
    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;
};

// The texts on screen under the view.
inline QStringList labelTexts(pf::View *view)
{
    return uitest::visibleTexts(view);
}

} // namespace feedtest
