#pragma once

#include "App/Shell/JurvanAppDelegateBase.h"

// The delegate of the single application, the usual build: one application id from the
// resource configuration (or the one the user switched to).
class AppDelegate : public JurvanAppDelegateBase
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
};
