#include "Core/API/Catalog/JurvanSDLibraryServiceProviders.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Archives/JurvanArchiveFiles.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/FacadeBase/JurvanRequestParameters.h"
#include "Core/API/Community/JurvanSDLibrarySettings.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Catalog/SPCategoryTree.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace {

const QString categoriesFile = QStringLiteral("serviceProviderCategories");
const QString providersFile = QStringLiteral("serviceProviders");

} // namespace

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::getServiseCategoryWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("sp/cats"), {}, std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::getServiceProviderListWithCategoryId(
    const QString &categoryId, const QString &offset, qint32 size, CompletionBlock completion)
{
    if (categoryId.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{QStringLiteral("id"), categoryId}};
    JurvanRequestParameters::setPage(parameters, offset, size);
    return client().GETOperationOfPath(QStringLiteral("sp/list"), parameters, std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::recordServicePhoneCalled(
    const QString &phoneNumber, const QString &spId)
{
    if (spId.isNull())
        return nullptr;
    return JurvanSDLibrarySettings::userClickWithType(QStringLiteral("sp"), phoneNumber, {{QStringLiteral("articleId"), spId}},
                                              [spId](const QJsonValue &, const std::optional<pf::Error> &error) {
                                                  if (!error)
                                                      pf::NotificationCenter::defaultCenter().post(
                                                          JurvanServiceProviderPhoneDidCallNotification, spId);
                                              });
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::getServicePhoneCalledTimes(
    const std::optional<QStringList> &spIds, CompletionBlock completion)
{
    return getWithRequiredId(QStringLiteral("sp/times"), QStringLiteral("ids"),
                             JurvanRequestParameters::joined(spIds, QStringLiteral(";")), std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::likeServiceProvider(
    const QString &spId, CompletionBlock completion)
{
    return changeWithRequiredId(QStringLiteral("sp/like"), spId, std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::unlikeServiceProvider(
    const QString &spId, CompletionBlock completion)
{
    return changeWithRequiredId(QStringLiteral("sp/unlike"), spId, std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::getServiceProviderLikedStatus(
    const std::optional<QStringList> &spIds, CompletionBlock completion)
{
    return getWithRequiredId(QStringLiteral("sp/status"), QStringLiteral("id"),
                             JurvanRequestParameters::joined(spIds, QStringLiteral(";")), std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::getLikedSPWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("sp/liked"), {}, std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::getWithRequiredId(
    const QString &path, const QString &key, const QString &id, CompletionBlock completion)
{
    if (id.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPath(path, {{key, id}}, std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::changeWithRequiredId(
    const QString &path, const QString &id, CompletionBlock completion)
{
    if (id.isNull())
        return refuseMissingArgument(std::move(completion));
    return client().GETOperationOfPathSentOnce(path, {{QStringLiteral("id"), id}}, std::move(completion));
}

JurvanSDLibraryServiceProviders::CategoryList JurvanSDLibraryServiceProviders::filteredSPCategoriesWithArray(
    const QVariantList &categories)
{
    return SPCategoryTree::topCategories(categories);
}

QString JurvanSDLibraryServiceProviders::categoriesArchivePath()
{
    return JurvanArchiveFiles::pathIn(
        JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::SPCategories), categoriesFile);
}

QString JurvanSDLibraryServiceProviders::providersArchivePath(const QString &categoryId)
{
    return JurvanArchiveFiles::pathIn(
        JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::ServiceProviders, categoryId),
        providersFile);
}

std::optional<JurvanSDLibraryServiceProviders::CategoryList> JurvanSDLibraryServiceProviders::SPCategoriesFromCache()
{
    return CodingList::fromVariant<JurvanSPCategory>(FeedArchive::read(categoriesArchivePath()));
}

void JurvanSDLibraryServiceProviders::setSPCategoryToCache(const CategoryList &categories)
{
    FeedArchive::write(categoriesArchivePath(), CodingList::toVariantList(categories));
}

std::optional<JurvanSDLibraryServiceProviders::ProviderList>
JurvanSDLibraryServiceProviders::serviceProvidersFromCacheOfCategoryId(const QString &categoryId)
{
    return CodingList::fromVariant<JurvanServiceProvider>(FeedArchive::read(providersArchivePath(categoryId)));
}

void JurvanSDLibraryServiceProviders::setServiceProvidersToCache(const ProviderList &providers,
                                                                 const QString &categoryId)
{
    FeedArchive::write(providersArchivePath(categoryId), CodingList::toVariantList(providers));
}
