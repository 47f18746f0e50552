#include "sample/LoopbackHttpServer.h"

#include <sys/socket.h>

namespace sample {

bool LoopbackHttpServer::widenListenQueue()
{
    // Listening again on a listening socket only changes the length of its queue.
    return ::listen(svr_sock_, SOMAXCONN) == 0;
}

} // namespace sample
