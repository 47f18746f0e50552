/*
 * Works out a batch action in two stages, with the server call between them. plan() turns the
 * chosen rows into product ids and an outcome. applied() later looks those ids up in the list it
 * is given, updates the products and returns the new order. The products are shared pointers
 * changed in place, so other holders of them see the new state too.
 */
#include "ViewControllers/Seller/ProductManagement/ProductBatchRules.h"

#include "Core/Model/JurvanProduct.h"

namespace {

using Action = ProductBatchRules::Action;

struct ActionTexts {
    const char *title;
    const char *progress;
    const char *alreadyDone;
    const char *succeeded;
    const char *failed;
};

const ActionTexts &textsOf(Action action)
{
    // Rows are found by the number of the action, so they must keep the order of the enum: Unpin
    // is 2 and reads the third row. A new action needs its row here and a higher kActionCount.
    static const ActionTexts texts[ProductBatchRules::kActionCount] = {
        {"删除", "正在删除商品...", "", "删除商品成功", "删除商品失败，请重试"},
        {"置顶", nullptr, "商品已置顶", "商品置顶成功", "商品置顶失败，请重试"},
        {"取消置顶", nullptr, "商品已取消置顶", "商品已取消置顶", "商品取消置顶失败，请重试"},
        {"上架", "商品正在上架...", "商品已上架", "商品已上架", "商品上架失败"},
        {"下架", "商品正在下架...", "商品已下架", "商品已下架", "商品下架失败"},
        {"发布", nullptr, "", "", ""},
    };
    return texts[int(action)];
}

// Whether the action takes the product, by its state.
bool takes(Action action, const JurvanProduct &product)
{
    switch (action) {
    case Action::Pin:
        return product.pin == 0;
    case Action::Unpin:
        return product.pin != 0;
    case Action::PutOnSale:
        return !product.online;
    case Action::TakeOffSale:
        return product.online;
    case Action::Delete:
    case Action::Publish:
        return true;
    }
    return false;
}

bool changesSale(Action action)
{
    return action == Action::PutOnSale || action == Action::TakeOffSale;
}

} // namespace

QString ProductBatchRules::title(Action action)
{
    return QString::fromUtf8(textsOf(action).title);
}

ProductBatchRules::Plan ProductBatchRules::plan(Action action, const ProductManagementRules::ProductList &products,
                                                const QList<int> &rows)
{
    Plan plan;
    // Take Pin on rows 0, 2 and 9 of five products, with only row 0 pinned already. Row 0 is not
    // taken and row 9 is past the list, so the plan sends the id of row 2 alone.
    for (int row : rows) {
        if (row < 0 || row >= products.size())
            continue;
        const JurvanProduct &product = *products.at(row);
        if (!takes(action, product))
            continue;
        // Tested after takes(), so a locked product already in the wanted state does not block the
        // batch. One that would change drops the ids gathered so far.
        if (changesSale(action) && !product.editable)
            return Plan{Outcome::NotEditable, {}, {}};
        plan.takenIds.append(product.productId);
    }
    plan.productIds = plan.takenIds.join(QLatin1Char(','));
    // Publish is settled before the empty check, so it never ends as AlreadyDone.
    if (action == Action::Publish)
        plan.outcome = Outcome::OpenPublisher;
    else if (plan.takenIds.isEmpty())
        plan.outcome = Outcome::AlreadyDone;
    return plan;
}

ProductManagementRules::ProductList ProductBatchRules::applied(Action action, const QStringList &takenIds,
                                                               const ProductManagementRules::ProductList &products)
{
    ProductManagementRules::ProductList taken;
    ProductManagementRules::ProductList rest;
    // The taken products follow the order of takenIds, and ids no longer listed are passed over.
    // For a list A B C D and ids C, A, Pin returns C A B D, Unpin returns B D C A and Delete
    // returns B D.
    for (const QString &id : takenIds)
        for (const auto &product : products)
            if (product->productId == id) {
                taken.append(product);
                break;
            }
    for (const auto &product : products)
        if (!taken.contains(product))
            rest.append(product);
    for (const auto &product : taken) {
        if (action == Action::Pin || action == Action::Unpin)
            product->pin = action == Action::Pin ? 1 : 0;
        if (changesSale(action))
            product->online = action == Action::PutOnSale;
    }
    switch (action) {
    case Action::Delete:
        return rest;
    case Action::Pin:
        return taken + rest;
    case Action::Unpin:
        return rest + taken;
    default:
        return products;
    }
}

QString ProductBatchRules::progressText(Action action)
{
    const char *text = textsOf(action).progress;
    return text ? QString::fromUtf8(text) : QString();
}

QString ProductBatchRules::alreadyDoneText(Action action)
{
    return QString::fromUtf8(textsOf(action).alreadyDone);
}

QString ProductBatchRules::succeededText(Action action)
{
    return QString::fromUtf8(textsOf(action).succeeded);
}

QString ProductBatchRules::failedText(Action action)
{
    return QString::fromUtf8(textsOf(action).failed);
}

QString ProductBatchRules::deleteQuestion(int count)
{
    return QStringLiteral("是否确认删除选中的%1个商品?").arg(count);
}
