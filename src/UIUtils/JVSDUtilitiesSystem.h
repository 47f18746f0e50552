#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace pf {
class View;
class ViewController;
} // namespace pf

// The platform around the screens: the status-bar style that suits the skin, keyboard-like
// motion values for custom input panels, clearing stray dialogs and finding the topmost screen.
// GUI thread.
class JVSDUtilitiesSystem
{
public:
    // Swipe directions, as the panels' callers pass them.
    static constexpr int kDirectionUp = 4;
    static constexpr int kDirectionDown = 8;

    // Themes with a dark navigation bar, under which the status bar is light.
    static inline const QStringList LightStatusBarThemes = {
        QStringLiteral("pink_st01"), QStringLiteral("blue_st01"), QStringLiteral("red_ckxx01")};

    JVSDUtilitiesSystem() = delete;

    // Sets the key window's status-bar style for the configured theme.
    static void decideStatusBarStyleForIos7Later();

    // The keyboard notifications' user information for a panel that comes up (kDirectionUp) from
    // or goes down (kDirectionDown) to the bottom of its superview; any other direction keeps it
    // where it is. Frames are in the superview's coordinates, curve 0 (ease in and out).
    static QVariantMap dictionaryForKeyboard(pf::View *panel, int direction, double duration);

    // Dismisses, as if cancelled and without animation, the first alert or action sheet found in
    // each window and in each view searched below it.
    static void clearAlterStyleViews();
    static void hierarchyViewIteration(pf::View *view);

    // Whether the view is in a window; false for nullptr.
    static bool isExistedTopsideWindow(pf::View *view);

    // Follows navigation controllers into their top screen and presenting screens into what they
    // present, as far as it goes.
    static pf::ViewController *topestModalViewControllerForController(pf::ViewController *controller);
    // The same, but nullptr when that is the login screen (JurvanNewLoginViewController).
    static pf::ViewController *topestViewControllerForController(pf::ViewController *controller);
};
