/*
 * Sets up what the draft tests share: a signed-in user, picture uploads that go to the local
 * server, and empty draft lists; it also builds sample drafts and records notifications. The
 * upload service and the draft lists are process-wide, so the fixture installs or resets them on
 * the way in and withdraws the service on the way out.
 */
#include "Core/API/Drafts/DraftsTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Uploads/JurvanDraftUploadTask.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QImage>

namespace draftstest {

DraftsApiTest::DraftsApiTest() : uploads(QUrl(server.baseUrl() + QStringLiteral("/")))
{
    signIn(QStringLiteral("aming"));
    // Own posts are looked for under the signed-in user's id.
    auto user = std::make_shared<JurvanUser>();
    user->userId = AmingUserId;
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    JurvanDraftUploadTask::setImageUploadService(&uploads);
    auto &status = JurvanAppStatus::sharedInstance();
    for (auto *list : {&status.allDrafts, &status.articleDrafts, &status.postDrafts, &status.zonePostDrafts,
                       &status.confirmDrafts})
        list->reset();
}

DraftsApiTest::~DraftsApiTest()
{
    // The task class holds on to the service beyond this fixture, so it is withdrawn before the
    // member uploads is destroyed.
    JurvanDraftUploadTask::setImageUploadService(nullptr);
    uploads.clearConnectionCache();
}

std::shared_ptr<JurvanDraft> DraftsApiTest::draft(qint32 kind, const QStringList &imageIds)
{
    auto draft = std::make_shared<JurvanDraft>();
    draft->draftType = kind;
    draft->title = QStringLiteral("周末集市");
    draft->content = QStringLiteral("Hi");
    draft->clipId = QStringLiteral("101");
    draft->clipTagId = QStringLiteral("11");
    draft->locationgString = QStringLiteral("0.000000,0.000000,0.000000");
    QList<std::shared_ptr<JurvanDraftImage>> images;
    for (const QString &id : imageIds) {
        QImage picture(48, 32, QImage::Format_RGB32);
        // The first picture is filled with red 0, the second with red 40, so their contents
        // differ.
        picture.fill(QColor(40 * images.size(), 120, 200));
        auto image = JurvanDraftImage::withOriginImage(picture);
        image->imageId = id;
        images.append(image);
    }
    // Without ids the images field stays unset and does not become an empty list.
    if (!images.isEmpty())
        draft->images = images;
    return draft;
}

NotificationLog::NotificationLog(const QStringList &names)
{
    for (const QString &name : names) {
        // The callback holds this log's address; the destructor removes the observer before the
        // entries go.
        pf::NotificationCenter::defaultCenter().addObserver(&m_owner, name, [this, name](const pf::Notification &n) {
            entries.append({name, n.object(), n.userInfo()});
        });
    }
}

NotificationLog::~NotificationLog()
{
    pf::NotificationCenter::defaultCenter().removeObserver(&m_owner);
}

QStringList NotificationLog::names() const
{
    QStringList names;
    for (const Entry &entry : entries)
        names.append(entry.name);
    return names;
}

qsizetype NotificationLog::count(const QString &name) const
{
    return names().count(name);
}

} // namespace draftstest
