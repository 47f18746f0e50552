#pragma once

#include "Platform/UI/Images/Image.h"

#include <QString>

namespace pf {
class ViewController;
} // namespace pf

class JVTab;
class JVTabBarController;

// What every controller answers to a tab bar controller: its tab button and the tab bar
// controller that shows it. Screens derived from JVSDTabbedViewController answer their own; a
// navigation controller lends the tab of its root; any other controller gets a new tab from its
// title and no tab bar controller.
class UIViewControllerJVTabBarController
{
public:
    static inline const QString JurvanSDTabClass = QStringLiteral("JurvanSDTab");
    static inline const QString UnderlineStyleTabClass = QStringLiteral("UnderlineStyleTab");

    UIViewControllerJVTabBarController() = delete;

    // The tab button class of the whole process, "JurvanSDTab" until set.
    static QString tabClass();
    static void setTabClass(const QString &className);
    // A new button of the tab class: the image for the normal state, the highlighted image for
    // the highlighted and selected states (and for selected-and-highlighted when asked), the title.
    static JVTab *makeTab(const pf::Image &image, const pf::Image &highlightedImage, const QString &title,
                          bool includeSelectedHighlighted);

    // Nullptr for a navigation controller without controllers. The caller owns a new tab.
    static JVTab *tab(pf::ViewController *controller);
    static JVTabBarController *jvTabBarController(pf::ViewController *controller);
    // Ignored by controllers that are not tabbed screens.
    static void setJvTabBarController(pf::ViewController *controller, JVTabBarController *tabBarController);
};
