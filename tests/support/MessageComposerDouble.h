#pragma once

#include "Platform/Device/MessageComposer.h"

#include <QList>

// The text-message composer of a test: it records what it was filled in with and answers, on a
// later turn, what the test set (sent unless told otherwise).
class MessageComposerDouble : public pf::MessageComposer
{
public:
    bool canSendText() const override { return canSend; }
    void present(const pf::MessageComposeRequest &request, Completion completion) override;

    bool canSend = true;
    pf::MessageComposeResult answer = pf::MessageComposeResult::Sent;
    QList<pf::MessageComposeRequest> presented;
};
