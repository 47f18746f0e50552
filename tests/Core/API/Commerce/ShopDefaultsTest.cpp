/*
 * Checks what pre-fills the form for opening a shop. ofReply turns an accepted dictionary into
 * field models and an optional contact, and gives nothing for a refusal, an error or a reply that
 * is no dictionary. A missing code is accepted here, but a non-zero code or result refuses even
 * when fields are present.
 */
#include "Core/API/Commerce/ShopDefaults.h"

#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormField.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(ShopDefaults, OnlyAnAcceptedDictionaryFillsTheForm)
{
    // The second field has no title and is still counted, so both make a model.
    const QJsonArray fields{QJsonObject{{"name", "tel"}, {"title", "电话"}}, QJsonObject{{"name", "qq"}}};
    const QJsonObject contact{{"name", "王芳"}, {"tel", "13800002001"}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool fills;
        // Fields or a contact of the wrong type are read as absent: the form is still filled, with
        // 0 fields and no contact.
        qsizetype fields;
        bool hasContact;
    } cases[] = {
        {"AcceptedWithCodeZero", QJsonObject{{"code", 0}, {"fields", fields}, {"contact", contact}}, std::nullopt, true, 2, true},
        {"WithoutCode", QJsonObject{{"fields", QJsonArray()}}, std::nullopt, true, 0, false},
        {"WrongTypes", QJsonObject{{"code", 0}, {"fields", "tel"}, {"contact", QJsonArray{contact}}}, std::nullopt, true, 0, false},
        {"Refused", QJsonObject{{"code", 5}, {"message", "账号暂不能开店"}, {"fields", fields}}, std::nullopt, false, 0, false},
        {"RefusedByResult", QJsonObject{{"result", 1}, {"fields", fields}}, std::nullopt, false, 0, false},
        {"Malformed", QJsonArray(), std::nullopt, false, 0, false},
        {"Error", QJsonObject{{"code", 0}}, pf::Error(QStringLiteral("d"), -1001), false, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ShopDefaults> defaults = ShopDefaults::ofReply(c.reply, c.error);
        // Asserted, because the row's expectation and the value must agree before the defaults are
        // read below.
        ASSERT_EQ(defaults.has_value(), c.fills);
        if (!defaults)
            continue;
        EXPECT_EQ(defaults->fields.size(), c.fields);
        EXPECT_EQ(defaults->contact != nullptr, c.hasContact);
    }
    // The table only counts; this second reading checks that names and values reach the models.
    const auto read = ShopDefaults::ofReply(QJsonObject{{"code", 0}, {"fields", fields}, {"contact", contact}}, std::nullopt);
    // Ends the test before at(0) or the contact pointer is used on something missing.
    ASSERT_TRUE(read && read->fields.size() == 2 && read->contact);
    EXPECT_EQ(read->fields.at(0)->title, QStringLiteral("电话"));
    EXPECT_EQ(read->contact->tel, QStringLiteral("13800002001"));
}

} // namespace
