#pragma once

// The API facade: one class of class operations through which every screen reaches the
// platform's server. Each area of operations is a class of its own deriving from
// JurvanSDLibraryBase, in its own header and source; this class derives from all of them, so
// that JurvanSDLibrary::operation(...) finds each. A new area adds its header here and one line
// to the base list (docs/API_CLIENT.md). Only code above the areas includes this header: an area
// that calls another names that area's class, so the areas' folders never include this one.
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryAppEvents.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Feeds/JurvanSDLibraryArticles.h"
#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Uploads/JurvanSDLibraryCommentUploads.h"
#include "Core/API/Feeds/JurvanSDLibraryContent.h"
#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"
#include "Core/API/Community/JurvanSDLibraryConversationSends.h"
#include "Core/API/Commerce/JurvanSDLibraryCoupons.h"
#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/API/Commerce/JurvanSDLibraryEntityComments.h"
#include "Core/API/Feeds/JurvanSDLibraryFeeds.h"
#include "Core/API/Uploads/JurvanSDLibraryImageUpload.h"
#include "Core/API/Feeds/JurvanSDLibraryLegacyFeeds.h"
#include "Core/API/Community/JurvanSDLibraryMapLocation.h"
#include "Core/API/Accounts/JurvanSDLibraryMembers.h"
#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/Feeds/JurvanSDLibraryPosts.h"
#include "Core/API/Catalog/JurvanSDLibraryProductEditing.h"
#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/API/Community/JurvanSDLibraryPublics.h"
#include "Core/API/Community/JurvanSDLibraryRegions.h"
#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Commerce/JurvanSDLibraryShopMembers.h"
#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/API/Accounts/JurvanSDLibrarySocialBinding.h"
#include "Core/API/Community/JurvanSDLibraryTracing.h"
#include "Core/API/Community/JurvanSDLibraryUserCentre.h"
#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/API/Accounts/JurvanSDLibraryUserServices.h"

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
