#pragma once

#include <QString>
#include <QStringList>

namespace pf {

// One call a page's script made through the script bridge: the method's name and its
// parameters in order.
struct WebScriptCall {
    QString method;
    QStringList params;

    bool operator==(const WebScriptCall &other) const = default;
};

} // namespace pf
