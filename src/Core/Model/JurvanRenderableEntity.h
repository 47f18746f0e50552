#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>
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
    // The pictures in display order as a page shows them: a server image (JurvanImage) by its
    // id, or a picture picked on the device (JurvanDraftImage) that a draft shows before it has
    // an id.
    virtual QList<pf::CodingPtr> renderPictures() const = 0;
};
