#pragma once

#include <QStringList>

class QWidget;

namespace pf {

// Whether the views under a root are at rest: no animation that comes to an end is running (a
// sheet sliding in, the keyboard going down) and no image view is loading its picture. Tests and
// the screen atlas wait for it before they look at a screen, instead of waiting for a time.
class ViewRest
{
public:
    static bool isAtRest(const QWidget *root) { return busy(root).isEmpty(); }
    // What keeps them from rest, one line each: the running animations, the pictures loading.
    static QStringList busy(const QWidget *root);
};

} // namespace pf
