// The product list's rules without widgets: replies, the cursor, moves after pin and addition,
// the batch actions' pre-checks, id texts and list changes, and a row's texts.
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanProduct.h"
#include "ViewControllers/Seller/ProductManagement/ProductBatchRules.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementCellContent.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Action = ProductBatchRules::Action;
using Outcome = ProductBatchRules::Outcome;
using ProductList = ProductManagementRules::ProductList;

// Text that is not a JSON object, such as "[]", comes out as an empty object and not as an array.
// A test that needs a real array has to build the QJsonArray itself.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// The result is optional and goes to the rules unchecked, so it is the rules that must cope with a
// refused reply.
std::optional<ProductPageReply> sellerPage(const QJsonValue &reply)
{
    return ProductPageReply::acceptedOf(reply, std::nullopt);
}

// The defaults describe a product that no batch rule holds back: unpinned, on sale and editable.
// Each call makes a new object, so two products with the same id are equal by id but not by
// pointer.
std::shared_ptr<JurvanProduct> product(int id, int pin = 0, bool online = true, bool editable = true)
{
    auto made = std::make_shared<JurvanProduct>();
    made->productId = QString::number(id);
    made->name = QStringLiteral("商品%1").arg(id);
    made->pin = pin;
    made->online = online;
    made->editable = editable;
    return made;
}

// Keeps the list's order, so one comparison checks both which products are there and where they
// stand.
QStringList idsOf(const ProductList &products)
{
    QStringList ids;
    for (const auto &p : products)
        ids.append(p->productId);
    return ids;
}

// Ten products: 1 and 2 pinned, 5 off sale, 7 off sale and locked by an activity, 8 on sale and locked.
ProductList ten()
{
    ProductList products;
    // Row and id differ by one: row 4 is product 5. For id 7 both flags are false, while id 8
    // fails just the last condition and so is on sale but locked.
    for (int id = 1; id <= 10; ++id)
        products.append(product(id, id <= 2 ? 1 : 0, id != 5 && id != 7, id != 7 && id != 8));
    return products;
}

TEST(ProductManagementRulesTest, PagesOnGoodRepliesOnlyAndReadsTheCursor)
{
    // One object runs through the whole test, so each step starts from the rows and cursor the
    // previous one left.
    ProductManagementRules rules;
    ASSERT_TRUE(rules.acceptFirstPage(sellerPage(json(R"({"code":0,"next":"0","items":[{"id":1,"type":0},{"id":2,"type":2},{"id":3,"type":9}]})"))));
    EXPECT_EQ(idsOf(rules.products()), QStringList({"1", "2"})) << "an unknown type is skipped";
    EXPECT_EQ(rules.next(), QStringLiteral("0"));
    EXPECT_FALSE(rules.isNoMore()) << "\"0\" is an offset";
    EXPECT_TRUE(std::dynamic_pointer_cast<GroupProduct>(rules.products().at(1)));

    // The three replies fail in different ways: a code other than 0, items without any code, and
    // an empty object, which is what json makes of "[]".
    for (const char *bad : {R"({"code":3,"message":"店铺已关闭","items":[]})", R"({"items":[{"id":9,"type":0}]})", "[]"}) {
        EXPECT_FALSE(rules.acceptFirstPage(sellerPage(json(bad)))) << bad;
        // A refused next page must neither append rows nor move the cursor, so it is tried beside
        // the first page on the same state.
        EXPECT_FALSE(rules.acceptNextPage(sellerPage(json(bad)))) << bad;
    }
    EXPECT_FALSE(rules.acceptFirstPage(sellerPage(QJsonValue(QJsonArray()))));
    EXPECT_EQ(idsOf(rules.products()), QStringList({"1", "2"})) << "a bad reply keeps the rows";

    // A next of -1, here a number and not a string, ends the list, but the page that carries it is
    // still appended.
    ASSERT_TRUE(rules.acceptNextPage(sellerPage(json(R"({"code":0,"next":-1,"items":[{"id":4,"type":1}]})"))));
    EXPECT_EQ(idsOf(rules.products()), QStringList({"1", "2", "4"}));
    EXPECT_TRUE(rules.isNoMore());
    // An empty page with a cursor is accepted and replaces the rows; whether more can follow
    // depends on the cursor, not on the number of items.
    ASSERT_TRUE(rules.acceptFirstPage(sellerPage(json(R"({"code":0,"next":"20","items":[]})"))));
    EXPECT_FALSE(rules.isNoMore()) << "a first page opens the list again";
    ASSERT_TRUE(rules.acceptFirstPage(sellerPage(json(R"({"code":0,"next":"","items":[]})"))));
    EXPECT_TRUE(rules.isNoMore()) << "an empty cursor would ask for the first page again";
    EXPECT_EQ(ReplyVerdict(json(R"({"code":3,"message":"店铺已关闭"})"), std::nullopt).failureText("x"), QStringLiteral("店铺已关闭"));
    // An empty server message counts as none, so the caller's fallback text is shown instead of a
    // blank one.
    EXPECT_EQ(ReplyVerdict(json(R"({"code":3,"message":""})"), std::nullopt).failureText("x"), QStringLiteral("x"));
}

TEST(ProductManagementRulesTest, MovesPinnedRowsAndPlacesNewProductsAfterThePinnedOnes)
{
    ProductManagementRules rules;
    rules.setProducts(ten());
    // Pinning moves 6 to the front: 6, 1, 2, 3, 4, 5, 7 and so on. Unpinning 1 next takes it from
    // row 1 to the end, behind 10.
    EXPECT_TRUE(rules.movePinned(QStringLiteral("6"), true));
    EXPECT_EQ(idsOf(rules.products()).mid(0, 3), QStringList({"6", "1", "2"}));
    EXPECT_TRUE(rules.movePinned(QStringLiteral("1"), false));
    EXPECT_EQ(idsOf(rules.products()).last(), QStringLiteral("1"));
    EXPECT_EQ(rules.products().last()->pin, 0);
    // An id that is not in the list is reported by false, with no row to move.
    EXPECT_FALSE(rules.movePinned(QStringLiteral("99"), true));

    rules.insertNewProduct(product(11));
    EXPECT_EQ(idsOf(rules.products()).mid(0, 3), QStringList({"6", "2", "11"})) << "third after two pinned";
    ProductManagementRules allPinned;
    allPinned.setProducts({product(1, 1), product(2, 1)});
    // With no unpinned row to stand before, the place after the pinned ones is the end of the
    // list.
    allPinned.insertNewProduct(product(3));
    EXPECT_EQ(idsOf(allPinned.products()), QStringList({"1", "2", "3"}));

    auto edited = product(4);
    edited->name = QStringLiteral("新名字");
    // The first argument is a fresh object with id 4, so the row is found by id and not by
    // pointer.
    EXPECT_TRUE(rules.replaceProduct(*product(4), edited));
    // Compares pointers: the list must hold the very object passed in, not a copy of it.
    EXPECT_EQ(rules.productWithId(QStringLiteral("4")), edited);
    EXPECT_FALSE(rules.replaceProduct(*product(99), edited));
}

TEST(ProductBatchRulesTest, TakesProductsByStateAndRefusesLockedSales)
{
    struct Case {
        Action action;
        // Row indexes in the order they were chosen; the expected ids follow this order, so {4, 0,
        // 2} gives 5,1,3.
        QList<int> rows;
        Outcome outcome;
        const char *ids;
    };
    // Refused outcomes carry an empty id text. Publishing differs from the other actions: rows 10
    // to 12 lie past the ten products, yet the publisher still opens with no ids, and the locked
    // product 7 is accepted.
    const Case cases[] = {
        {Action::Delete, {4, 0, 2}, Outcome::Send, "5,1,3"},
        {Action::Delete, {3, 40}, Outcome::Send, "4"},             // a row past the list is skipped
        {Action::Pin, {0, 1}, Outcome::AlreadyDone, ""},            // only pinned ones chosen
        {Action::Pin, {5, 0, 3}, Outcome::Send, "6,4"},
        {Action::Unpin, {3, 1}, Outcome::Send, "2"},
        {Action::Unpin, {3}, Outcome::AlreadyDone, ""},
        {Action::PutOnSale, {4, 6}, Outcome::NotEditable, ""},      // 7 is off sale and locked
        {Action::PutOnSale, {4, 7}, Outcome::Send, "5"},            // 8 is locked but already on sale
        {Action::PutOnSale, {0, 7}, Outcome::AlreadyDone, ""},
        {Action::TakeOffSale, {7, 0}, Outcome::NotEditable, ""},
        {Action::TakeOffSale, {6, 0, 2}, Outcome::Send, "1,3"},
        {Action::Publish, {10, 11, 12}, Outcome::OpenPublisher, ""},
        {Action::Publish, {2, 0, 6}, Outcome::OpenPublisher, "3,1,7"},
    };
    // One list serves all the cases, so plan must leave the products as it found them, or a later
    // case would start from changed states.
    const ProductList products = ten();
    for (const Case &c : cases) {
        const auto plan = ProductBatchRules::plan(c.action, products, c.rows);
        // The action's title and the expected ids are printed on failure, as the loop would not
        // otherwise tell which case broke.
        EXPECT_EQ(plan.outcome, c.outcome) << ProductBatchRules::title(c.action).toStdString() << " " << c.ids;
        EXPECT_EQ(plan.productIds, QString::fromLatin1(c.ids)) << ProductBatchRules::title(c.action).toStdString();
    }
    EXPECT_EQ(ProductBatchRules::deleteQuestion(3), QStringLiteral("是否确认删除选中的3个商品?"));
}

TEST(ProductBatchRulesTest, ChangesTheListByTheTakenIds)
{
    // The products are shared pointers, so copying a list does not copy them. The calls that
    // change pin or sale state therefore get a new ten() each.
    const ProductList products = ten();
    EXPECT_EQ(idsOf(ProductBatchRules::applied(Action::Delete, {"3", "9"}, products)),
              QStringList({"1", "2", "4", "5", "6", "7", "8", "10"}));
    const ProductList pinned = ProductBatchRules::applied(Action::Pin, {"6", "4"}, ten());
    EXPECT_EQ(idsOf(pinned).mid(0, 4), QStringList({"6", "4", "1", "2"})) << "in the order taken";
    EXPECT_EQ(pinned.at(0)->pin, 1);
    // Product 3 was not pinned, yet it moves to the end with the others: the ids taken decide the
    // move, not the earlier pin state.
    const ProductList unpinned = ProductBatchRules::applied(Action::Unpin, {"1", "2", "3"}, ten());
    EXPECT_EQ(unpinned.size(), 10);
    EXPECT_EQ(idsOf(unpinned).mid(7), QStringList({"1", "2", "3"})) << "the seven others first";
    EXPECT_EQ(unpinned.at(7)->pin, 0);
    // A sale change edits the product where it stands. Product 5 is still at index 4, and the
    // order equals that of an untouched list.
    const ProductList onSale = ProductBatchRules::applied(Action::PutOnSale, {"5"}, ten());
    EXPECT_TRUE(onSale.at(4)->online);
    EXPECT_EQ(idsOf(onSale), idsOf(ten()));
    EXPECT_EQ(idsOf(ProductBatchRules::applied(Action::Delete, {"42"}, ten())), idsOf(ten()))
        << "an id that left meanwhile removes nothing else";
}

TEST(ProductManagementCellContentTest, SaysPriceCountersStockAndStates)
{
    // A status of 1 means off sale here and 0 in the second product means on sale, the reverse of
    // what a flag might suggest.
    auto retail = JurvanProduct::productWithDictionary(json(
        R"({"id":1,"type":0,"price":"12.30","stock":0,"pin":1,"status":1,"stat":{"total":7,"finishTotal":3},"admin":{"editable":0}})"));
    const auto plain = ProductManagementCellContent::of(*retail);
    EXPECT_EQ(plain.price, QStringLiteral("￥12.30"));
    EXPECT_EQ(plain.sold, QStringLiteral("付款 7"));
    EXPECT_EQ(plain.finished, QStringLiteral("成交 3"));
    EXPECT_EQ(plain.stock, QStringLiteral("无库存"));
    EXPECT_EQ(plain.stockColor, ProductManagementCellContent::NoStockColor);
    // The titles name what a tap would do, not the present state: a pinned product offers
    // unpinning, and one off sale offers going on sale.
    EXPECT_EQ(plain.pinTitle, QStringLiteral("取消置顶"));
    EXPECT_EQ(plain.saleTitle, QStringLiteral("上架"));
    EXPECT_FALSE(plain.online);
    EXPECT_FALSE(plain.editable);
    EXPECT_FALSE(plain.groupProduct);

    auto group = JurvanProduct::productWithDictionary(json(
        R"({"id":2,"type":2,"price":"30.00","groupPrice":"19.90","stock":-3,"status":0,"admin":{"editable":1}})"));
    const auto offer = ProductManagementCellContent::of(*group);
    EXPECT_EQ(offer.price, QStringLiteral("￥19.90")) << "a group buy shows its group price";
    // Just a stock of exactly zero gets the out-of-stock text and colour; a negative number is
    // shown as it is, in the normal colour.
    EXPECT_EQ(offer.stock, QStringLiteral("库存 -3"));
    EXPECT_EQ(offer.stockColor, ProductManagementCellContent::StockColor);
    EXPECT_EQ(offer.pinTitle, QStringLiteral("商品置顶"));
    EXPECT_EQ(offer.saleTitle, QStringLiteral("下架"));
    EXPECT_TRUE(offer.groupProduct);
    EXPECT_TRUE(offer.online);
}

} // namespace
