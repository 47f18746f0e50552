/*
 * Checks when a reply counts as a page of members and how tolerantly its fields are read.
 * Acceptance is strict: the code must be the number 0 and no error may be set. The fields of an
 * accepted page are lenient, so a wrong type empties a field without rejecting the page.
 */
#include "Core/API/Commerce/MembershipReplies.h"

#include "Core/Model/JurvanShopMember.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(MembershipReplies, AMemberPageComesOnlyFromAnAcceptedReply)
{
    const QJsonArray members{QJsonObject{{"userId", 1}}, QJsonObject{{"userId", 2}}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool isPage;
        qsizetype members;
        QString next; // null when the page named none
        // Text such as "57" is read as a number, while a negative total or an array leaves this
        // empty.
        std::optional<qint64> total;
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"items", members}, {"next", "20"}, {"total", 57}}, std::nullopt, true, 2, "20", 57},
        {"CursorAndTotalAsOtherTypes", QJsonObject{{"code", 0}, {"items", members}, {"next", 20}, {"total", "57"}}, std::nullopt, true, 2, "20", 57},
        {"WrongTypes", QJsonObject{{"code", 0}, {"items", "none"}, {"next", true}, {"total", QJsonArray{57}}}, std::nullopt, true, 0, QString(), std::nullopt},
        {"NegativeTotal", QJsonObject{{"code", 0}, {"items", members}, {"total", -4}}, std::nullopt, true, 2, QString(), std::nullopt},
        {"Refused", QJsonObject{{"code", 5}, {"items", members}, {"message", "忙"}}, std::nullopt, false, 0, QString(), std::nullopt},
        {"CodeAsText", QJsonObject{{"code", "0"}, {"items", members}}, std::nullopt, false, 0, QString(), std::nullopt},
        {"WithoutCode", QJsonObject{{"items", members}}, std::nullopt, false, 0, QString(), std::nullopt},
        {"Malformed", QJsonArray{members}, std::nullopt, false, 0, QString(), std::nullopt},
        {"Error", QJsonObject{{"code", 0}, {"items", members}}, pf::Error("NSURLErrorDomain", -1005), false, 0, QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MembershipReplies::MemberPage> page = MembershipReplies::memberPageOfReply(c.reply, c.error);
        // Must hold before the page is dereferenced. Rows that expect no page end at the check
        // below.
        ASSERT_EQ(page.has_value(), c.isPage);
        if (!page)
            continue;
        EXPECT_EQ(page->records.size(), c.members);
        EXPECT_EQ(page->next, c.next);
        // Qt treats a null and an empty string as equal, so the comparison above cannot tell a
        // missing cursor from an empty one.
        EXPECT_EQ(page->next.isNull(), c.next.isNull());
        EXPECT_EQ(page->total, c.total);
    }
}

} // namespace
