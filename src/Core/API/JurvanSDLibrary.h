#pragma once

// The API facade: one class of class operations through which every screen reaches the
// platform's server. Each area of operations is a class of its own deriving from
// JurvanSDLibraryBase, in its own header and source; this class derives from all of them, so
// that JurvanSDLibrary::operation(...) finds each. A new area adds its header here and one line
// to the base list (docs/API_CLIENT.md).
#include "Core/API/JurvanSDLibraryAccount.h"
#include "Core/API/JurvanSDLibraryAppEvents.h"
#include "Core/API/JurvanSDLibraryArchives.h"
#include "Core/API/JurvanSDLibraryArticles.h"
#include "Core/API/JurvanSDLibraryAudio.h"
#include "Core/API/JurvanSDLibraryColumns.h"
#include "Core/API/JurvanSDLibraryCommentUploads.h"
#include "Core/API/JurvanSDLibraryContent.h"
#include "Core/API/JurvanSDLibraryContentMarkup.h"
#include "Core/API/JurvanSDLibraryConversationSends.h"
#include "Core/API/JurvanSDLibraryCoupons.h"
#include "Core/API/JurvanSDLibraryDiscover.h"
#include "Core/API/JurvanSDLibraryDrafts.h"
#include "Core/API/JurvanSDLibraryEntityComments.h"
#include "Core/API/JurvanSDLibraryFeeds.h"
#include "Core/API/JurvanSDLibraryImageUpload.h"
#include "Core/API/JurvanSDLibraryLegacyFeeds.h"
#include "Core/API/JurvanSDLibraryMapLocation.h"
#include "Core/API/JurvanSDLibraryMembers.h"
#include "Core/API/JurvanSDLibraryOrders.h"
#include "Core/API/JurvanSDLibraryPosts.h"
#include "Core/API/JurvanSDLibraryProductEditing.h"
#include "Core/API/JurvanSDLibraryProductLists.h"
#include "Core/API/JurvanSDLibraryProducts.h"
#include "Core/API/JurvanSDLibraryProfile.h"
#include "Core/API/JurvanSDLibraryPublics.h"
#include "Core/API/JurvanSDLibraryRegions.h"
#include "Core/API/JurvanSDLibrarySeller.h"
#include "Core/API/JurvanSDLibraryServiceProviders.h"
#include "Core/API/JurvanSDLibrarySession.h"
#include "Core/API/JurvanSDLibrarySettings.h"
#include "Core/API/JurvanSDLibraryShopMembers.h"
#include "Core/API/JurvanSDLibraryShops.h"
#include "Core/API/JurvanSDLibrarySocialBinding.h"
#include "Core/API/JurvanSDLibraryTracing.h"
#include "Core/API/JurvanSDLibraryUserCentre.h"
#include "Core/API/JurvanSDLibraryUserPoints.h"
#include "Core/API/JurvanSDLibraryUserServices.h"

class JurvanSDLibrary
    : public JurvanSDLibraryAccount
    , public JurvanSDLibraryAppEvents
    , public JurvanSDLibraryArchives
    , public JurvanSDLibraryArticles
    , public JurvanSDLibraryAudio
    , public JurvanSDLibraryColumns
    , public JurvanSDLibraryCommentUploads
    , public JurvanSDLibraryContent
    , public JurvanSDLibraryContentMarkup
    , public JurvanSDLibraryConversationSends
    , public JurvanSDLibraryCoupons
    , public JurvanSDLibraryDiscover
    , public JurvanSDLibraryDrafts
    , public JurvanSDLibraryEntityComments
    , public JurvanSDLibraryFeeds
    , public JurvanSDLibraryImageUpload
    , public JurvanSDLibraryLegacyFeeds
    , public JurvanSDLibraryMapLocation
    , public JurvanSDLibraryMembers
    , public JurvanSDLibraryOrders
    , public JurvanSDLibraryPosts
    , public JurvanSDLibraryProductEditing
    , public JurvanSDLibraryProductLists
    , public JurvanSDLibraryProducts
    , public JurvanSDLibraryProfile
    , public JurvanSDLibraryPublics
    , public JurvanSDLibraryRegions
    , public JurvanSDLibrarySeller
    , public JurvanSDLibraryServiceProviders
    , public JurvanSDLibrarySession
    , public JurvanSDLibrarySettings
    , public JurvanSDLibraryShopMembers
    , public JurvanSDLibraryShops
    , public JurvanSDLibrarySocialBinding
    , public JurvanSDLibraryTracing
    , public JurvanSDLibraryUserCentre
    , public JurvanSDLibraryUserPoints
    , public JurvanSDLibraryUserServices
{
public:
    JurvanSDLibrary() = delete;
};
