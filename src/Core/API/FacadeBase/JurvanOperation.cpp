#include "Core/API/FacadeBase/JurvanOperation.h"

void JurvanOperation::run()
{
    if (!m_cancelled)
        main();
    m_finished = true;
}
