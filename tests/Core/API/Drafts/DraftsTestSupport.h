#pragma once

#include "Core/API/Feeds/FeedsTestSupport.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/JurvanDraft.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace draftstest {

inline const QString AmingUserId = QStringLiteral("2001");

// The sample portal signed in as "aming" (the application's signed-in user too), pictures uploaded to the same local server, the drafts
// lists of the application state emptied (they outlive a test's data root).
class DraftsApiTest : public feedstest::FeedsApiTest
{
protected:
    DraftsApiTest();
    ~DraftsApiTest() override;

    // A draft of the kind with its content, column 101 and the pictures: the ids given ("" for a
    // picture still to upload, which then gets a small picture of its own).
    static std::shared_ptr<JurvanDraft> draft(qint32 kind, const QStringList &imageIds = {});
    qsizetype pictureUploads() { return server.requests().to(QStringLiteral("/")).size(); }

    QNImageUploadService uploads;
};

// Every notification of the given names, in order, with what it carried.
class NotificationLog
{
public:
    explicit NotificationLog(const QStringList &names);
    ~NotificationLog();

    struct Entry
    {
        QString name;
        QVariant object;
        QVariantMap userInfo;
    };
    QList<Entry> entries;
    QStringList names() const;
    qsizetype count(const QString &name) const;

private:
    QObject m_owner;
};

} // namespace draftstest
