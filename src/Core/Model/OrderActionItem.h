#pragma once

#include <optional>

#include <QColor>
#include <QString>
#include <QtGlobal>

#include "Core/Model/ThemedColor.h"

class OrderActor;

// One action button of an order: a plain bar button with a title in a tint colour, optionally
// on a solid block of colour, that sends its action to its actor when tapped. The actor must
// outlive the items built for it.
class OrderActionItem
{
public:
    using Action = void (OrderActor::*)(const OrderActionItem &sender);

    QString title;
    ThemedColor tintColor = ThemedColor::clear();
    std::optional<QColor> solidBackgroundColor;
    OrderActor *target = nullptr;
    Action action = nullptr;
    qreal width = 0.0; // 0: as wide as the title needs

    // Sends the action to the target, as a tap does.
    void trigger() const;
};
