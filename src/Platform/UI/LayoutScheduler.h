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
    // How many times views have laid out their subviews, by whatever road: a screen left alone
    // lays nothing out, and tests check that it stays still.
    static quint64 layoutsRun() { return s_layoutsRun; }
    static void countLayout() { ++s_layoutsRun; }

protected:
    // Pending layout runs before a window repaints, so nothing is drawn half laid out.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LayoutScheduler();
    static LayoutScheduler &instance();
    void post();
    void run();

    static inline quint64 s_layoutsRun = 0;
    QList<QPointer<View>> m_pending;
    bool m_posted = false;
};

} // namespace pf
