#pragma once

#include "sample/Collections.h"
#include "sample/HostsDocument.h"
#include "sample/PaymentSigner.h"
#include "sample/RouteTable.h"
#include "sample/Sessions.h"
#include "sample/UploadStore.h"

namespace sample {

// Everything one server instance knows; several instances share nothing.
struct ServerState {
    RouteTable routes;
    Collections collections;
    Sessions sessions;
    UploadStore uploads;
    HostsDocument hosts;
    PaymentSigner payments;
};

} // namespace sample
