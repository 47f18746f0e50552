/*
 * Checks the three answers a share info reply can give: no accepted reply, an accepted reply with
 * nothing to share, and a record. Bodies are parsed first, then shareInfoOf reads them along with
 * an optional error.
 */
#include "Core/API/Catalog/ProductShareInfoReply.h"

#include "Core/Model/ProductShareInfo.h"
#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductShareInfoReply, AnAcceptedReplyGivesItsDataOrNothingToShare)
{
    enum class Read { None, Empty, Record };
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        Read read;
    } cases[] = {
        {"Accepted", R"({"code":0,"data":{"title":"一起拼","url":"http://example.com/g/7"}})", std::nullopt, Read::Record},
        {"EmptyData", R"({"code":0,"data":{}})", std::nullopt, Read::Empty},
        {"DataOfAnotherType", R"({"code":0,"data":["x"]})", std::nullopt, Read::Empty},
        {"WithoutData", R"({"code":0})", std::nullopt, Read::Empty},
        {"Refused", R"({"code":4,"message":"商品不存在","data":{"title":"x"}})", std::nullopt, Read::None},
        {"WithoutCode", R"({"data":{"title":"x"}})", std::nullopt, Read::None},
        {"NotADictionary", R"([])", std::nullopt, Read::None},
        {"Error", R"({"code":0,"data":{"title":"x"}})", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), Read::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body);
        ASSERT_TRUE(reply);
        const auto info = ProductShareInfoReply::shareInfoOf(*reply, c.error);
        // The result has two layers. An empty optional means the reply was refused or failed; a
        // filled optional holding a null record means it was accepted but its data was empty,
        // absent or no dictionary. The outer layer must be tested before it is dereferenced.
        const Read read = !info ? Read::None : (*info ? Read::Record : Read::Empty);
        EXPECT_EQ(read, c.read);
    }
}

} // namespace
