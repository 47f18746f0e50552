#pragma once

#include <QString>

#include <memory>

class JurvanClip;

// Push requests the application shell hands to the bottom screen of the root stack when that
// screen adopts this: open a conversation task, open the conversation list (the column is not
// looked at by the roots). A root whose view is not loaded yet remembers the request.
class RemoteNotificationProcess
{
public:
    virtual ~RemoteNotificationProcess() = default;
    virtual void showTask(const QString &taskId) = 0;
    virtual void pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip) = 0;
};
