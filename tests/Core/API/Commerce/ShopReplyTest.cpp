/*
 * Checks when a reply counts as a shop. The shop's record is itself the reply, without an envelope
 * around it, so shopOf returns a model for a plain record or one with the number 0 as its code.
 * Otherwise it returns null.
 */
#include "Core/API/Commerce/ShopReply.h"

#include "Core/Model/JurvanShop.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(ShopReply, OnlyAReplyThatIsAShopAndRefusesNothingIsAShop)
{
    const QJsonObject shop{{"itemId", "6002"}, {"title", "桂花巷手工面馆"}};
    QJsonObject accepted = shop;
    accepted.insert("code", 0);
    // A complete record whose code is the text "0" is still turned down: only the number passes.
    QJsonObject textCode = shop;
    textCode.insert("code", "0");
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool isShop;
    } cases[] = {
        {"TheRecordItself", shop, std::nullopt, true},
        {"WithCodeZero", accepted, std::nullopt, true},
        {"CodeAsText", textCode, std::nullopt, false},
        {"Refusal", QJsonObject{{"code", 1}, {"message", "店铺不存在"}}, std::nullopt, false},
        {"NotADictionary", QJsonArray{shop}, std::nullopt, false},
        {"Error", shop, pf::Error("NSURLErrorDomain", -1005), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<JurvanShop> read = ShopReply::shopOf(c.reply, c.error);
        EXPECT_EQ(read != nullptr, c.isShop);
        // The server's itemId ends up in formId, which is what tells a shop that was read from one
        // that is merely not null.
        if (read)
            EXPECT_EQ(read->formId, QStringLiteral("6002"));
    }
}

} // namespace
