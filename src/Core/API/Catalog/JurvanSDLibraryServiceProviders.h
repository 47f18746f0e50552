#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class JurvanServiceProvider;
class JurvanSPCategory;

// Local service providers: their categories, the providers of a category, the favourites, the
// record of a call made to a provider's phone and the call counters, and the two archives that
// let the category screen and the provider lists show the last known data at once.
class JurvanSDLibraryServiceProviders : public JurvanSDLibraryBase
{
public:
    using CategoryList = QList<std::shared_ptr<JurvanSPCategory>>;
    using ProviderList = QList<std::shared_ptr<JurvanServiceProvider>>;

    // Posted on the main queue after a recorded call reached the server (whatever it answered);
    // the object is the provider's id.
    static inline const QString JurvanServiceProviderPhoneDidCallNotification =
        QStringLiteral("JurvanServiceProviderPhoneDidCallNotification");

    JurvanSDLibraryServiceProviders() = delete;

    static OperationPtr getServiseCategoryWithCompletionBlock(CompletionBlock completion);
    // The category id is required; a size of 0 or less asks for every provider.
    static OperationPtr getServiceProviderListWithCategoryId(const QString &categoryId, const QString &offset,
                                                             qint32 size, CompletionBlock completion);
    // The provider's id is required. Nothing is posted when the request fails on the way.
    static OperationPtr recordServicePhoneCalled(const QString &phoneNumber, const QString &spId);
    // The ids are required (nil: nothing sent); an empty list sends the empty text.
    static OperationPtr getServicePhoneCalledTimes(const std::optional<QStringList> &spIds,
                                                   CompletionBlock completion);
    static OperationPtr likeServiceProvider(const QString &spId, CompletionBlock completion);
    static OperationPtr unlikeServiceProvider(const QString &spId, CompletionBlock completion);
    static OperationPtr getServiceProviderLikedStatus(const std::optional<QStringList> &spIds,
                                                      CompletionBlock completion);
    static OperationPtr getLikedSPWithCompletionBlock(CompletionBlock completion);

    // The two-level tree of the flat "cate" list (SPCategoryTree).
    static CategoryList filteredSPCategoriesWithArray(const QVariantList &categories);

    // Reads answer nil when there is no archive (or no usable folder); a read right after a
    // write sees what was written. Writes land off the GUI thread, in call order.
    static std::optional<CategoryList> SPCategoriesFromCache();
    static void setSPCategoryToCache(const CategoryList &categories);
    // The favourites list is kept under the id "like"; an id that cannot name a folder keeps
    // nothing.
    static std::optional<ProviderList> serviceProvidersFromCacheOfCategoryId(const QString &categoryId);
    static void setServiceProvidersToCache(const ProviderList &providers, const QString &categoryId);

private:
    static OperationPtr getWithRequiredId(const QString &path, const QString &key, const QString &id,
                                          CompletionBlock completion);
    // A liking or its undoing: sent once.
    static OperationPtr changeWithRequiredId(const QString &path, const QString &id, CompletionBlock completion);
    static QString categoriesArchivePath();
    static QString providersArchivePath(const QString &categoryId);
};
