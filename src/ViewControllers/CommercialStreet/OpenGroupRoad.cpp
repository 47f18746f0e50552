/*
 * Answers the road's questions from the arguments alone and changes none of them; the stack
 * functions return new lists, which the caller has to put in place.
 */
#include "ViewControllers/CommercialStreet/OpenGroupRoad.h"

#include "Core/Model/JurvanShop.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shop/ShopListRules.h"

#include <QMetaObject>

#include <algorithm>

bool OpenGroupRoad::passesLoginGate(int loginType, bool vipNow, bool anonymous)
{
    // An anonymous member passes with loginType 1 but not with 0.
    return (loginType != 0 && vipNow) || !anonymous;
}

bool OpenGroupRoad::opensEditorForShop(const JurvanShop &shop)
{
    return !ShopListRules::isInReview(shop);
}

bool OpenGroupRoad::isEditor(const QObject *screen)
{
    // Matches anywhere in the class name, so names with a prefix or suffix count too; a null
    // screen is no editor.
    return screen && QString::fromLatin1(screen->metaObject()->className()).contains(EditorClassNamePart);
}

bool OpenGroupRoad::holdsEditor(const QList<pf::ViewController *> &stack)
{
    return std::any_of(stack.begin(), stack.end(), [](const pf::ViewController *screen) { return isEditor(screen); });
}

QList<pf::ViewController *> OpenGroupRoad::tabStackAfterSave(const QList<pf::ViewController *> &stack,
                                                             const pf::ViewController *tab,
                                                             pf::ViewController *columnScreen)
{
    const qsizetype index = stack.indexOf(tab);
    // With the tab at index 2, mid(0, 3) keeps three screens; without the + 1 the tab itself would
    // be lost.
    QList<pf::ViewController *> kept = index < 0 ? stack : stack.mid(0, index + 1);
    if (columnScreen)
        kept.append(columnScreen);
    return kept;
}

QList<pf::ViewController *> OpenGroupRoad::rootStackAfterSave(const QList<pf::ViewController *> &stack,
                                                              pf::ViewController *columnScreen)
{
    // An empty stack stays empty here.
    QList<pf::ViewController *> kept = stack.mid(0, 1);
    if (columnScreen)
        kept.append(columnScreen);
    return kept;
}
