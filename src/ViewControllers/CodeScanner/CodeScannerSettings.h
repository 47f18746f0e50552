#pragma once

#include <QHash>
#include <QString>

// The one table of symbologies the scanner switches on, by ZBar symbology number: the camera and
// the album configure their decoder from it, and a decoded symbol's kind (linear or
// two-dimensional) is read from it. Fixed when made; read from any thread.
class CodeScannerSettings
{
public:
    enum Kind : int { Unknown = 0, Linear = 1, TwoDimensional = 2 };

    static const CodeScannerSettings &globalSettings();
    static QString symbolAsString(int symbology);

    // Keyed by symbolAsString of the symbology number. PDF417 (57) stays in the table although
    // Debian's ZBar is built without its decoder: such codes are simply never found here.
    const QHash<QString, int> &enabledSymbologies() const { return m_enabledSymbologies; }
    // Unknown for a symbology outside the table.
    int kindOfSymbology(int symbology) const;

private:
    CodeScannerSettings();

    QHash<QString, int> m_enabledSymbologies;
};
