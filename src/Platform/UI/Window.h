#pragma once

#include "Platform/UI/StatusBarView.h"
#include "Platform/UI/View.h"

#include <QPointer>

namespace pf {

class ViewController;

// The phone's screen as a top-level widget: the root controller's view fills it, presented
// screens are added above, and the status bar lies over everything in the top 20 points. A tap
// on the status bar scrolls the one scroll view that asks for it to the top.
class Window : public View
{
    Q_OBJECT

public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    ViewController *rootViewController() const;
    // The window owns the root controller; a replaced one is released.
    void setRootViewController(ViewController *controller);

    void makeKeyAndVisible();
    static Window *keyWindow();

    bool isStatusBarHidden() const;
    void setStatusBarHidden(bool hidden);
    StatusBarView::Style statusBarStyle() const;
    void setStatusBarStyle(StatusBarView::Style style);
    // What a status bar tap does.
    void scrollToTop();
    // A subview marked so stays in front of the status bar (a view that takes the status bar's
    // taps while it is shown).
    static void setStaysAboveStatusBar(View *view, bool stays);

protected:
    void layoutSubviews() override;
    void didAddSubview(View *subview) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void keepStatusBarInFront();

    StatusBarView *m_statusBar = nullptr;
    QPointer<ViewController> m_rootViewController;
};

} // namespace pf
