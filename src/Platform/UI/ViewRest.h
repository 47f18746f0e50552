#pragma once

#include <QString>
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
    // A view that loads a picture of its own, not through an ImageView's remote image, says what
    // while it does; an empty text says it is done.
    static void setLoading(QWidget *view, const QString &what);
    static QString loading(const QWidget *view);
};

} // namespace pf
