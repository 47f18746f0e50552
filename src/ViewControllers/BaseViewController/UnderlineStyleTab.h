#pragma once

#include "ViewControllers/BaseViewController/BadgedTab.h"

// The tab button of navigation style 4: the badges and layout of the default tab on the light
// underline bar, titles in skin "c" and, when selected, skin "b".
class UnderlineStyleTab : public BadgedTab
{
    Q_OBJECT

public:
    explicit UnderlineStyleTab(QWidget *parent = nullptr);
};
