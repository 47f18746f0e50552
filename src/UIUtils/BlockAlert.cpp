/*
 * Shows an alert and maps the index of the tapped button to the action of its item.
 */
#include "UIUtils/BlockAlert.h"

#include "Platform/UI/Controls/AlertView.h"

pf::AlertView *BlockAlert::show(const QString &title, const QString &message, const ButtonItem &cancelItem,
                                const QList<ButtonItem> &otherItems)
{
    QStringList otherLabels;
    // Buttons are numbered cancel first, when there is one.
    QList<std::function<void()>> actions;
    // Without a label there is no cancel button, so its action is left out too and the first other
    // item becomes index 0.
    if (!cancelItem.label.isEmpty())
        actions << cancelItem.action;
    for (const ButtonItem &item : otherItems) {
        otherLabels << item.label;
        actions << item.action;
    }
    auto *alert = new pf::AlertView(title, message, nullptr, cancelItem.label, otherLabels);
    alert->setDismissHandler([actions](int index) {
        // Skips indexes that match no button and items without an action.
        if (index >= 0 && index < actions.size() && actions.at(index))
            actions.at(index)();
    });
    alert->show();
    return alert;
}
