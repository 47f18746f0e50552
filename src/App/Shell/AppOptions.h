#pragma once

#include <QString>
#include <QStringList>

// What the program is told on its command line. The app talks to the platform's hosts unless
// --server names one server ("host:port") that serves the API, the hosts document and the
// pictures, such as the local sample server. Parsed before the application object exists, so
// that --help and a mistake need no display.
struct AppOptions
{
    QString server; // "host:port"; empty: the stored or built-in hosts
    QString dataRoot; // empty: the per-user folder
    QString resources; // empty: the resources installed beside the program
    QString screenshot; // empty: no picture, the app runs until its window closes
    QString pushSocket; // empty: no local socket for a developer's push payloads
    QString location; // an NMEA file the device's position is read from; empty: the stored one
    bool launchTrace = false;
    bool helpRequested = false;
    QString error; // not empty when the command line is wrong

    static AppOptions parse(const QStringList &arguments);
    static QString helpText();
    // "host:port" with a host and a port of 1 to 65535, nothing else.
    static bool isServerAddress(const QString &text);
};
