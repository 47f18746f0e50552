#pragma once

#include <QJsonObject>
#include <QJsonValue>

// Keeps the first page of the user's feed and the headlines that a new member's reply brings,
// as the home feed keeps its own: in the app state, in the feeds archive folder (one archive per
// article in the articles folder) and the page cursor in the user defaults. GUI thread.
class MemberFeedStore
{
public:
    MemberFeedStore() = delete;

    // Anything but a dictionary stores nothing.
    static void storeFeed(const QJsonValue &feed);

private:
    static void storeFirstPage(const QJsonObject &feed);
    static void storeHeadlines(const QJsonObject &feed);
};
