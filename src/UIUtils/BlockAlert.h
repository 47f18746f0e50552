#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace pf {
class AlertView;
} // namespace pf

// Alerts whose buttons carry their own actions instead of a delegate: each button item is a
// label with an optional action, run once the alert has gone after a tap on that button.
class BlockAlert
{
public:
    struct ButtonItem
    {
        QString label;
        std::function<void()> action;
    };

    BlockAlert() = delete;

    // Shows the alert (cancel item first, index 0) and answers it.
    static pf::AlertView *show(const QString &title, const QString &message, const ButtonItem &cancelItem,
                               const QList<ButtonItem> &otherItems);
};
