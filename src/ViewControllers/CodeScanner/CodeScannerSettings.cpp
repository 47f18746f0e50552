/*
 * Maps a symbology number, written as decimal text, to its kind. The constructor and the lookup
 * both form the key with symbolAsString, so they agree: 13 becomes "13", which finds Linear for
 * EAN-13.
 */
#include "ViewControllers/CodeScanner/CodeScannerSettings.h"

#include <zbar.h>

CodeScannerSettings::CodeScannerSettings()
    : m_enabledSymbologies{
          {symbolAsString(zbar::ZBAR_EAN8), Linear},    {symbolAsString(zbar::ZBAR_EAN13), Linear},
          {symbolAsString(zbar::ZBAR_CODE128), Linear}, {symbolAsString(zbar::ZBAR_CODE39), Linear},
          {symbolAsString(zbar::ZBAR_CODE93), Linear},  {symbolAsString(zbar::ZBAR_ISBN10), Linear},
          {symbolAsString(zbar::ZBAR_ISBN13), Linear},  {symbolAsString(zbar::ZBAR_I25), Linear},
          {symbolAsString(zbar::ZBAR_UPCA), Linear},    {symbolAsString(zbar::ZBAR_UPCE), Linear},
          {symbolAsString(zbar::ZBAR_QRCODE), TwoDimensional}, {symbolAsString(zbar::ZBAR_PDF417), TwoDimensional},
      }
{
}

const CodeScannerSettings &CodeScannerSettings::globalSettings()
{
    // Built on the first call, with other threads held until it is complete; being const from then
    // on, it needs no lock.
    static const CodeScannerSettings settings;
    return settings;
}

QString CodeScannerSettings::symbolAsString(int symbology)
{
    return QString::number(symbology);
}

int CodeScannerSettings::kindOfSymbology(int symbology) const
{
    return m_enabledSymbologies.value(symbolAsString(symbology), Unknown);
}
