#pragma once

#include <QString>

// What reverse geocoding knows of a place; an empty field is unknown.
struct Placemark
{
    QString name;                  // often the full address, from the province down
    QString subLocality;           // district
    QString thoroughfare;          // street
    QString locality;              // city
    QString subAdministrativeArea;
    QString administrativeArea;    // province
};
