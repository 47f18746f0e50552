#include "ViewControllers/Shared/FormPictures/FormPictureRules.h"

#include "ViewControllers/Shared/ImagePicker/DeliverImageGrid.h"

bool FormPictureRules::append(const pf::CodingPtr &picture)
{
    if (!hasRoom())
        return false;
    m_pictures.append(picture);
    return true;
}

int FormPictureRules::itemCount() const
{
    return DeliverImageGrid::itemCount(m_pictures.size(), m_limit);
}
