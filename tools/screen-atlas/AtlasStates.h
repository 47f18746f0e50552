#pragma once

#include "Core/Model/Context/ScreenRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace pf {
class ViewController;
}

// One picture of the atlas: a registered screen made from its request (with properties set by
// name), shown at the root of a navigation stack, then brought to the state by `bring` (none:
// the screen as it opens).
struct AtlasState
{
    QString name; // the picture's file name, without ".png"
    QString caption;
    ScreenRequest request;
    QVariantMap properties;
    std::function<void(pf::ViewController *screen)> bring;
};

// The main states of the registered screens, on the sample portal's records; web pages come from
// the server at serverBase ("http://127.0.0.1:<port>").
QList<AtlasState> atlasStates(const QString &serverBase);
