#pragma once

#include "sample/Collections.h"
#include "sample/HostsDocument.h"
#include "sample/LateStores.h"
#include "sample/MemberChecks.h"
#include "sample/PageTable.h"
#include "sample/PaymentSigner.h"
#include "sample/RequestSequences.h"
#include "sample/RouteTable.h"
#include "sample/ServerClock.h"
#include "sample/Sessions.h"
#include "sample/UploadStore.h"
#include "sample/VoiceFiles.h"

namespace sample {

// Everything one server instance knows; several instances share nothing.
struct ServerState {
    RouteTable routes;
    PageTable pages;
    Collections collections;
    Sessions sessions;
    UploadStore uploads;
    HostsDocument hosts;
    VoiceFiles voiceFiles;
    PaymentSigner payments;
    MemberChecks memberChecks;
    ServerClock clock;
    RequestSequences sequences;
    LateStores lateStores;
};

} // namespace sample
