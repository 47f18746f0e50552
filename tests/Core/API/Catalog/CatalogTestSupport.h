#pragma once

#include "Core/API/ApiTestSupport.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "support/LocalServer.h"

#include <QString>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace catalogtest {

using OperationPtr = WelmRequestOperation::Ptr;
using CompletionBlock = WelmHTTPRequestOperationManager::CompletionBlock;
using Call = std::function<OperationPtr(CompletionBlock)>;

// The empty text a call is given for an argument it leaves out.
inline const QString noText;

// One row of a request table: what the operation must send.
struct CatalogRequestCase
{
    const char *name;
    Call call;
    const char *method;
    const char *path;
    // Every parameter, sorted by name: "id=11&offset=&size=20" ("" for none).
    const char *parameters;
};

inline std::ostream &operator<<(std::ostream &out, const CatalogRequestCase &row)
{
    return out << row.name;
}

// The request's query and form parameters as "name=value&..." sorted by name, so a table row can
// name every parameter sent and no other.
QString parameterText(const sample::RecordedRequest &request);

// The shared API client pointed at a local server with the sample portal, for the app "yunxi".
class CatalogApiTest : public ::testing::Test
{
protected:
    CatalogApiTest();
    ~CatalogApiTest() override;

    // Signs a sample account in and makes its token the client's; false when that failed.
    bool signIn(const QString &username = QStringLiteral("aming"));
    // Runs the call, waits for its block and answers the one request it sent (none: an empty
    // record and a test failure).
    sample::RecordedRequest sentRequest(const Call &call, apitest::Completion &completion);
    void expectRequest(const CatalogRequestCase &row);

    apitest::ScopedClientContext context;
    LocalServer server;
};

} // namespace catalogtest
