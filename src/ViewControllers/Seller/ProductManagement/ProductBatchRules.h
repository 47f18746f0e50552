#pragma once

#include "ViewControllers/Seller/ProductManagement/ProductManagementRules.h"

#include <QList>
#include <QString>
#include <QStringList>

// The batch actions on the products chosen in the list: which products each action takes, what
// it refuses before sending anything, the one "productId" text of the request, and how the list
// changes once the server agreed. Everything works on product ids taken when the seller
// confirms, so a page that lands meanwhile cannot move the wrong rows.
class ProductBatchRules
{
public:
    // The batch bar's order.
    enum class Action { Delete = 0, Pin, Unpin, PutOnSale, TakeOffSale, Publish };
    static constexpr int kActionCount = 6;

    enum class Outcome {
        Send,          // send the request with productIds
        AlreadyDone,   // nothing to send: the taken products are already in that state
        NotEditable,   // an activity runs on a taken product: refuse the whole batch
        OpenPublisher, // no request: the column application opens with productIds
    };

    struct Plan {
        Outcome outcome = Outcome::Send;
        // Joined with "," as the one "productId" parameter.
        QString productIds;
        QStringList takenIds;
    };

    static QString title(Action action);
    // Rows past the list are skipped; rows keep the order given.
    static Plan plan(Action action, const ProductManagementRules::ProductList &products, const QList<int> &rows);

    // The list after the server agreed to the plan.
    static ProductManagementRules::ProductList applied(Action action, const QStringList &takenIds,
                                                      const ProductManagementRules::ProductList &products);

    // The toasts and alerts of each action.
    static QString progressText(Action action);      // null: no progress toast
    static QString alreadyDoneText(Action action);
    static QString succeededText(Action action);
    static QString failedText(Action action);
    static inline const QString NothingSelectedText = QStringLiteral("请选择操作的商品");
    static inline const QString NotEditableText = QStringLiteral("选中的列表中有正在进行的活动，请检查");
    static QString deleteQuestion(int count);
};
