#pragma once

// The API facade: one class of class operations through which every screen reaches the
// platform's server. Each area of operations is a class of its own deriving from
// JurvanSDLibraryBase, in its own header and source; this class derives from all of them, so
// that JurvanSDLibrary::operation(...) finds each. A new area adds its header here and one line
// to the base list (docs/API_CLIENT.md).
#include "Core/API/JurvanSDLibraryAccount.h"
#include "Core/API/JurvanSDLibraryAppEvents.h"
#include "Core/API/JurvanSDLibraryArchives.h"
#include "Core/API/JurvanSDLibraryCommentUploads.h"
#include "Core/API/JurvanSDLibraryDrafts.h"
#include "Core/API/JurvanSDLibraryImageUpload.h"
#include "Core/API/JurvanSDLibraryMembers.h"
#include "Core/API/JurvanSDLibraryPublics.h"
#include "Core/API/JurvanSDLibrarySession.h"
#include "Core/API/JurvanSDLibrarySocialBinding.h"
#include "Core/API/JurvanSDLibraryUserServices.h"

class JurvanSDLibrary
    : public JurvanSDLibraryAccount
    , public JurvanSDLibraryAppEvents
    , public JurvanSDLibraryArchives
    , public JurvanSDLibraryDrafts
    , public JurvanSDLibraryImageUpload
    , public JurvanSDLibraryPublics
    , public JurvanSDLibraryCommentUploads
    , public JurvanSDLibraryMembers
    , public JurvanSDLibrarySession
    , public JurvanSDLibrarySocialBinding
    , public JurvanSDLibraryUserServices
{
public:
    JurvanSDLibrary() = delete;
};
