#pragma once

#include "../ApiTestSupport.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace commerceapitest {

using CommerceCall = std::function<JurvanSDLibraryBase::OperationPtr(JurvanSDLibraryBase::CompletionBlock)>;
using Parameters = QMap<QString, QString>;

// The parameters with more added (a later value wins).
inline Parameters with(Parameters base, const Parameters &more)
{
    base.insert(more);
    return base;
}

// One facade operation and the request it must send, "sec" apart: whether the request carries
// the device fingerprint is its own column.
struct CommerceRequestCase
{
    const char *name;
    CommerceCall call;
    const char *method;
    const char *path;
    Parameters parameters;
    bool secured = false;
};

inline void PrintTo(const CommerceRequestCase &requestCase, std::ostream *out)
{
    *out << requestCase.name;
}

// The parameters the request carried where its method puts them: the query of a GET, the form
// body of a POST.
Parameters sentParameters(const sample::RecordedRequest &request);
// "key=value" in key order, readable when a comparison fails.
QStringList lines(const Parameters &parameters);
// The fingerprint text is the stand-in's: base64 of a JSON object naming this device.
bool isDeviceFingerprint(const QString &sec);

// The shared client pointed at the sample portal for one test.
class CommerceApiTest : public ::testing::Test
{
protected:
    CommerceApiTest();
    ~CommerceApiTest() override;

    // Signs the sample account in on the server and makes it the current user and token.
    void signIn(const QString &username);
    // Runs the call and waits for its one completion.
    apitest::Completion run(const CommerceCall &call);
    sample::RecordedRequest lastTo(const QString &path);
    // The request the call sent and its completion.
    sample::RecordedRequest sentBy(const CommerceCall &call, const QString &path);

    apitest::ScopedClientContext context;
    LocalServer server;
};

// The request table: each operation sends exactly its parameters and answers once on the main
// queue.
class CommerceRequestTest : public CommerceApiTest, public ::testing::WithParamInterface<CommerceRequestCase>
{
protected:
    void expectRequest();
};

} // namespace commerceapitest
