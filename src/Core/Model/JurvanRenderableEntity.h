#pragma once

#include <QString>
#include <QStringList>

// Something a page can draw by a name and a set of images, whether a record from the server or
// a draft still being edited.
class JurvanRenderableEntity
{
public:
    virtual ~JurvanRenderableEntity() = default;

    virtual QString renderName() const = 0;
    // Image ids.
    virtual QStringList renderImages() const = 0;
};
