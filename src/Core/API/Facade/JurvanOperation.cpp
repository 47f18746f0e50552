#include "Core/API/Facade/JurvanOperation.h"

void JurvanOperation::run()
{
    if (!m_cancelled)
        main();
    m_finished = true;
}
