#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace pf {

class View;

// Collects the views that asked for layout and lays them out once, at the next turn of the
// event loop, outermost first.
class LayoutScheduler : public QObject
{
    Q_OBJECT

public:
    static void schedule(View *view);
    // Runs the pending layout passes now (screenshots and tests call it before looking).
    static void flush();

protected:
    // Pending layout runs before a window repaints, so nothing is drawn half laid out.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LayoutScheduler();
    static LayoutScheduler &instance();
    void post();
    void run();

    QList<QPointer<View>> m_pending;
    bool m_posted = false;
};

} // namespace pf
