#pragma once

#include "App/Shell/HalfRectHeadlineAds.h"
#include "Core/API/Feeds/HomeFeedReply.h"
#include "Platform/Foundation/Error.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class JurvanVersionInfo;

// What one reply of the start-up call ("app/startup") brings, read into plain values and records
// without touching any shared state, so that it is read on a worker. Storing it is the start-up
// store's job, on the GUI thread.
struct StartupReply
{
    // A transport error, a reply that is not a dictionary, or a refusal in the envelope.
    std::optional<pf::Error> failure;

    QJsonValue buildParam; // "buildParam" when a dictionary
    QString qr; // "qr" of the build parameters
    QString dmURL; // the hosts document's address, when the server moves it
    QJsonValue scoreRules; // "scoreRules"
    std::optional<QJsonObject> settings; // "setting"
    std::optional<bool> showLoc; // "showLoc" of the build parameters' runtime, else of the reply
    QString naviTitleImage; // "naviTitleImg"; null when absent
    QJsonValue css; // "css"
    QJsonValue columns; // "columns" when a non-empty list
    QJsonValue vendors; // the "user" part's "vendors"
    std::shared_ptr<JurvanVersionInfo> version; // "version"
    std::optional<HalfRectHeadlineAds::Ads> headlineAds; // "hl"
    QString splashImageId; // the next splash's picture ("splash"); null when the reply names none
    HomeFeedReply feed; // "feed"

    bool succeeded() const { return !failure.has_value(); }
    // A feed part with articles counts as delivered.
    bool hasFeed() const { return feed.articles.has_value() && !feed.articles->isEmpty(); }

    static StartupReply read(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The parts the launch asks for.
    static QStringList launchParts();
};
