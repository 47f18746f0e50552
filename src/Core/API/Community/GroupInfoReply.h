#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <memory>
#include <optional>

class JurvanGroup;

// What "mp/group" says of a chat group: the group, and whether its messages are pushed.
struct GroupInfoReply
{
    // Only a reply that carries a record (`ReplyVerdict::carriesRecord`) with a non-empty "id" is a
    // group: an error envelope or a record without an id would show as a nameless group offering
    // to apply. None otherwise.
    std::shared_ptr<JurvanGroup> group;
    // The truth value of "push" (a number or a boolean); false when it is missing or of another type.
    bool pushable = false;

    static GroupInfoReply ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
