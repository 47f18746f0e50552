#pragma once

#include "Platform/UI/View.h"

#include <QPointer>
#include <QString>

// One item of a chat message's long-press menu: its title and the view whose long press opened
// the menu (the message or voice bubble), which shows selected while the menu does.
struct MyMenuItem
{
    QString title;
    QPointer<pf::View> attatchedView;
};
