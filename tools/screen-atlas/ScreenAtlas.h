#pragma once

#include "AtlasStates.h"

#include <QList>
#include <QString>

// Shows each state alone in a window of the phone's size and draws it into <folder>/<name>.png;
// writeIndex() then lists the pictures in <folder>/index.html under their screens' class names.
class ScreenAtlas
{
public:
    explicit ScreenAtlas(QString folder);

    // Answers whether the picture was written (false: the screen could not be made or drawn).
    bool render(const AtlasState &state);
    bool writeIndex() const;

private:
    struct Picture
    {
        QString className;
        QString file;
        QString caption;
    };

    QString m_folder;
    QList<Picture> m_pictures;
};
