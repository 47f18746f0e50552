/*
 * Checks how a reply about a group is split into a group and a flag for pushing. Each row gives a
 * body, an optional transport error and the result expected; the body is parsed as JSON and handed
 * over together with the error. A refusal or an error must yield neither part, whatever else the
 * body carries.
 */
#include "Core/API/Community/GroupInfoReply.h"

#include "Core/Model/JurvanGroup.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(GroupInfoReply, AGroupNeedsACarriedRecordWithAnId)
{
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        QString groupId; // null: no group
        // Separate from the group: a record without an id gives no group but keeps its flag. The
        // number 1 and true switch it on, the text "1" does not.
        bool pushable;
    } cases[] = {
        {"Record", R"({"id":"g601","name":"云溪新闻爆料群","push":1})", std::nullopt, "g601", true},
        {"AcceptedEnvelope", R"({"code":0,"id":"g602","push":true})", std::nullopt, "g602", true},
        {"NumberId", R"({"id":7,"push":0})", std::nullopt, "7", false},
        {"PushOfAnotherType", R"({"id":"g601","push":"1"})", std::nullopt, "g601", false},
        {"WithoutPush", R"({"id":"g601"})", std::nullopt, "g601", false},
        {"WithoutId", R"({"name":"无号群","push":1})", std::nullopt, QString(), true},
        {"EmptyId", R"({"id":"","push":1})", std::nullopt, QString(), true},
        {"Refused", R"({"code":1,"message":"群组不存在","id":"g601","push":1})", std::nullopt, QString(), false},
        {"RefusedAsText", R"({"code":"1","id":"g601"})", std::nullopt, QString(), false},
        {"NotADictionary", R"(["g601"])", std::nullopt, QString(), false},
        {"Malformed", R"({"id":"g601",)", std::nullopt, QString(), false},
        {"Error", R"({"id":"g601","push":1})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), QString(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A body that does not parse is passed on as a JSON null.
        const GroupInfoReply read = GroupInfoReply::ofReply(pf::JsonReader::read(c.body).value_or(QJsonValue()), c.error);
        EXPECT_EQ(read.group ? read.group->groupId : QString(), c.groupId);
        // Qt treats a null and an empty string as equal, so the line above cannot tell a missing
        // group from one with an empty id.
        EXPECT_EQ(read.group == nullptr, c.groupId.isNull());
        EXPECT_EQ(read.pushable, c.pushable);
    }
}

} // namespace
