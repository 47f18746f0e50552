#pragma once

#include <QString>

#include <memory>

inline const QString JurvanUploadDataTaskDataUserInfoKey = QStringLiteral("data");
inline const QString JurvanUploadDataTaskErrorUserInfoKey = QStringLiteral("error");
inline const QString JurvanUploadDataTaskMessageUserInfoKey = QStringLiteral("message");

// Something the user sends that may take a while: a screen or the draft queue makes it, fills
// it, starts it, may cancel it, and hears from it only through its notifications (the task as
// their object, the keys above in their user info). Tasks are made with std::make_shared: the
// requests they start hold them until they have reported.
class JurvanUploadDataTask : public std::enable_shared_from_this<JurvanUploadDataTask>
{
public:
    virtual ~JurvanUploadDataTask() = default;

    virtual void start() {}
    virtual void cancel() {}
};
