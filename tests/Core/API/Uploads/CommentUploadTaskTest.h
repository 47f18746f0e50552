#pragma once

#include "Core/API/Accounts/AccountCallsTest.h"
#include "Core/Model/JurvanDraftImage.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>

// A comment upload task of one kind, started against the local sample server by a signed-in
// user, with every ending it posts recorded.
template<typename Task>
class CommentUploadTaskTest : public AccountCallsTest
{
protected:
    struct Ended
    {
        QString name;
        QVariant object;
        QVariantMap userInfo;
    };

    // Observed with no object: every task of the kind is heard.
    explicit CommentUploadTaskTest(const QStringList &endings)
    {
        signIn(QStringLiteral("aming"));
        for (const QString &name : endings)
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &n) {
                ended.append({name, n.object(), n.userInfo()});
            });
    }

    // A picture whose upload already gave it that id.
    static std::shared_ptr<JurvanDraftImage> uploadedPicture(const QString &imageId)
    {
        QImage picture(48, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        auto image = JurvanDraftImage::withOriginImage(picture);
        image->imageId = imageId;
        return image;
    }

    // Starts a task and waits for its first ending.
    std::shared_ptr<Task> start(const QString &articleId, const QString &commentId, const QString &text,
                                const QList<pf::CodingPtr> &pictures)
    {
        auto task = std::make_shared<Task>();
        task->articleId = articleId;
        task->commentId = commentId;
        task->text = text;
        task->images = pictures;
        task->start();
        EXPECT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
        return task;
    }

    QObject observer;
    QList<Ended> ended;
};
