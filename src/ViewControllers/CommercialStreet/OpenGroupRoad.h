#pragma once

#include <QList>
#include <QString>

class JurvanShop;
class QObject;

namespace pf {
class ViewController;
} // namespace pf

// The rules of the "开团" road from the street tab into the seller tools: who passes the login
// gate, which shop may go on to the group editor, and what the stacks become once a product
// was saved. No widgets here.
class OpenGroupRoad
{
public:
    static inline const QString EditorClassNamePart = QStringLiteral("ProductEditViewController");

    OpenGroupRoad() = delete;

    // A signed-in user passes; an anonymous one only as a member while login is required.
    static bool passesLoginGate(int loginType, bool vipNow, bool anonymous);
    // A shop under review stays out of the editor, even when it is the user's only one.
    static bool opensEditorForShop(const JurvanShop &shop);
    // Product editors of every kind, known by their class name.
    static bool isEditor(const QObject *screen);
    static bool holdsEditor(const QList<pf::ViewController *> &stack);
    // The tab's own stack after a save: up to and including the tab (all of it when the tab is not
    // in it), then the column application when there is one.
    static QList<pf::ViewController *> tabStackAfterSave(const QList<pf::ViewController *> &stack,
                                                         const pf::ViewController *tab,
                                                         pf::ViewController *columnScreen);
    // The root stack after a save: its first screen, then the column application when there is one.
    static QList<pf::ViewController *> rootStackAfterSave(const QList<pf::ViewController *> &stack,
                                                          pf::ViewController *columnScreen);
};
