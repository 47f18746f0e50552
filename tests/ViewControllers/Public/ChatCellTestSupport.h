/*
 * Builds conversation messages in memory, records posted notifications and supplies a fixture that
 * starts with empty sticker stores. sticker() and voice() both start from message(), so they share
 * its id counter, fixed time and sender and then add their own fields. A test can then compare
 * what was posted, through PostedNotifications, and what the local server was asked for, through
 * requestedPaths().
 */
#pragma once

// The conversation rows against the sample portal (pictures, avatars and sticker GIFs from the
// local server), shown in a window offscreen.
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanPublic.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "ViewControllers/Public/PublicMessageCellNotifications.h"
#include "ViewControllers/Public/StickerImageLoader.h"

#include <QDir>

namespace chatcelltest {

enum Direction { Sent = 0, Received = 1, Notice = 2 };
enum Kind { Text = 0, Picture = 1, Voice = 2 };

inline std::shared_ptr<JurvanPublic> message(int dir, int type, const QString &text)
{
    // One counter serves the whole program, since the function is inline, so ids run on across
    // tests; compare with publicId and not with a fixed number.
    static int nextId = 1;
    auto made = std::make_shared<JurvanPublic>();
    made->publicId = QString::number(nextId++);
    made->dir = dir;
    made->type = type;
    made->message = text;
    made->postTime = QDateTime::fromSecsSinceEpoch(1717203600);
    made->publicUserId = QStringLiteral("2003");
    return made;
}

inline std::shared_ptr<JurvanPublic> sticker(int dir, const QString &bundleId, const QString &icon)
{
    // The kind stays Text with an empty message; only the two sticker fields tell it from a plain
    // text.
    auto made = message(dir, Text, QString());
    made->stickerId = bundleId;
    made->stickerIcon = icon;
    return made;
}

inline std::shared_ptr<JurvanPublic> voice(int dir, const QString &clipId, double tenths)
{
    // The clip id travels in the message field.
    auto made = message(dir, Voice, clipId);
    made->second = tenths;
    return made;
}

// The notifications of the given names posted while it lives, in order.
class PostedNotifications
{
public:
    explicit PostedNotifications(const QStringList &names)
    {
        // The lambda keeps this, so the object must stay where it was built. m_owner is declared
        // after seen and so destroyed before it.
        for (const QString &name : names)
            pf::NotificationCenter::defaultCenter().addObserver(&m_owner, name, [this](const pf::Notification &posted) {
                seen.append(posted);
            });
    }
    QStringList names() const
    {
        QStringList all;
        for (const pf::Notification &posted : seen)
            all.append(posted.name());
        return all;
    }

    QList<pf::Notification> seen;

private:
    QObject m_owner;
};

inline QStringList everyCellNotification()
{
    return {PublicMessageCellImageTappedNotification, PublicMessageCellTelTappedNotification,
            PublicMessageCellLinkTappedNotification,  PublicCellDeleteMenuTappedNotification,
            PublicCellCopyMenuTappedNotification,     PublicCellRetryTappedNotification,
            kPublicCellAvatarTappedNotification};
}

class ChatCellTest : public articletest::ArticleScreenTest
{
protected:
    ChatCellTest()
    {
        // Every test fetches its stickers afresh.
        StickerImageLoader::shared().clearMemory();
        // Goes with the memory clearing above: a file left on disk by an earlier test could
        // otherwise answer without a request.
        QDir(QDir(pf::AppFolders::cachesPath()).filePath(StickerImageLoader::FolderName)).removeRecursively();
    }

    QStringList requestedPaths()
    {
        // Kept in the server's order with repeats, so a second fetch of one path shows as a second
        // entry.
        QStringList paths;
        for (const auto &request : server.requests().all())
            paths.append(request.path);
        return paths;
    }
};

} // namespace chatcelltest
