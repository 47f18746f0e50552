#pragma once

#include "../ApiTestSupport.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace communitytest {

using Pairs = QList<QPair<QString, QString>>;

// One call and the request it must send: method, path and every parameter (query for GET, form
// fields or multipart text fields for POST), nothing more.
struct CommunityRequestCase
{
    const char *name;
    // Starts the call; the test waits until `answered` counts one answer.
    std::function<void(int &answered)> call;
    QString method;
    QString path;
    Pairs parameters;
};

// The shared client pointed at a local sample server, in a fresh data root, with the
// application state's cursors cleared.
class CommunityApiTest : public ::testing::Test
{
protected:
    CommunityApiTest();
    ~CommunityApiTest() override;

    // Signs the sample account in and sends its token from now on.
    void signIn(const QString &username);
    sample::RecordedRequest lastTo(const QString &path);
    // Every parameter the request carries, sorted by name.
    static Pairs parametersOf(const sample::RecordedRequest &request);
    // Runs each case against the server and checks its request.
    void expectRequests(const QList<CommunityRequestCase> &cases);

    // Answer counters for CommunityRequestCase::call.
    static JurvanSDLibraryBase::CompletionBlock counting(int &answered);
    static JurvanSDLibraryBase::ResultBlock countingResult(int &answered);
    static JurvanSDLibraryBase::LegacyCompletion countingLegacy(int &answered);

    TempDataRoot dataRoot;
    apitest::ScopedClientContext context;
    LocalServer server;
};

} // namespace communitytest
