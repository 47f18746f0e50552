#pragma once

#include "Platform/UI/Controls/Button.h"

#include <QString>

// The base of tab buttons: a clear button whose image keeps its shape. Its badge operations do
// nothing; the tab classes that show badges override them.
class JVTab : public pf::Button
{
    Q_OBJECT

public:
    explicit JVTab(QWidget *parent = nullptr);

    virtual void clearBadge() {}
    // Null hides the number badge.
    virtual void setBadgeValue(const QString &value) { Q_UNUSED(value); }
    virtual void showBadgeIcon(bool show) { Q_UNUSED(show); }
};
