/*
 * Hands the parent to JurvanAppDelegateBase, whose launch behaviour it leaves unchanged.
 */
#include "App/Shell/AppDelegate.h"

AppDelegate::AppDelegate(QObject *parent) : JurvanAppDelegateBase(parent) {}
