#pragma once

#include "Vendors/MapService/MAAnnotation.h"

// An annotation at a settable coordinate with a settable title.
class MAPointAnnotation : public MAAnnotation
{
public:
    MapPoint coordinate() const override { return m_coordinate; }
    void setCoordinate(const MapPoint &coordinate) { m_coordinate = coordinate; }
    QString title() const override { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

private:
    MapPoint m_coordinate;
    QString m_title;
};
