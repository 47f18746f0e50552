#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace pf {

// How a message the user was shown in the composer ended.
enum class MessageComposeResult { Cancelled = 0, Sent = 1, Failed = 2 };

// What the composer is filled in with.
struct MessageComposeRequest
{
    QString body;
    QStringList recipients;
};

// The device's text-message composer. The process-wide one answers for this machine: a desktop
// cannot send text messages. Tests install a double that records what it was given. GUI thread.
class MessageComposer
{
public:
    using Completion = std::function<void(MessageComposeResult result)>;

    virtual ~MessageComposer() = default;

    virtual bool canSendText() const = 0;
    // Shows the composer filled in; the completion runs once, on a later turn, when the user has
    // sent or cancelled it (or sending failed). The composer goes away by itself.
    virtual void present(const MessageComposeRequest &request, Completion completion) = 0;

    static std::shared_ptr<MessageComposer> current();
    // Null puts the device's own composer back.
    static void install(std::shared_ptr<MessageComposer> composer);
};

// This machine's composer: it has no way to send a text message, and says so.
class DesktopMessageComposer : public MessageComposer
{
public:
    bool canSendText() const override { return false; }
    // Never shown: the completion hears of a failure.
    void present(const MessageComposeRequest &request, Completion completion) override;
};

} // namespace pf
