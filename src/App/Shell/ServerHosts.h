#pragma once

#include <QString>

// Points the host table at one server ("host:port") that serves the API, the hosts document,
// the pictures, the picture uploads and the map tiles, such as the local sample server, before
// anything asks the server: --server. The same server converts location fixes for the map (the
// vendor's conversion service has no other configured address) and is the payment platform's
// cashier: the payment stand-in counts as the platform's app and pays there, asking the person
// paying first. Host discovery then takes the hosts the server's document names. The table is
// stored, so a later run without --server keeps talking to that server. GUI thread, after the
// data root is set.
class ServerHosts
{
public:
    ServerHosts() = delete;

    static void useServer(const QString &hostAndPort);
};
