#pragma once

#include <QString>

// One decoded code: its ZBar symbology number, its text and ZBar's quality score.
struct CodeScannerSymbol
{
    int type = 0;
    QString data;
    int quality = 0;
};
