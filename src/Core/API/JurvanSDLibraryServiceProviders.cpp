#include "Core/API/JurvanSDLibraryServiceProviders.h"

#include "Core/API/ArchivedRecordList.h"
#include "Core/API/JurvanArchiveFiles.h"
#include "Core/API/JurvanArchiveFolders.h"
#include "Core/API/JurvanRequestParameters.h"
#include "Core/API/JurvanSDLibraryArchives.h"
#include "Core/API/PendingArchiveWrites.h"
#include "Core/API/SPCategoryTree.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Utilities/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace {

const QString categoriesFile = QStringLiteral("serviceProviderCategories");
const QString providersFile = QStringLiteral("serviceProviders");

void writeArchive(const QString &path, const QVariant &root)
{
    if (!path.isNull())
        PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(root));
}

QVariant readArchive(const QString &path)
{
    return path.isNull() ? QVariant() : PendingArchiveWrites::unarchive(path);
}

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
    QVariantMap parameters{{QStringLiteral("type"), QStringLiteral("sp")}, {QStringLiteral("articleId"), spId}};
    NSMutableDictionaryUtility::safeSetObject(parameters, phoneNumber, QStringLiteral("num"));
    return client().POSTOperationOfPath(QStringLiteral("user/click"), parameters,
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
    return getWithRequiredId(QStringLiteral("sp/like"), QStringLiteral("id"), spId, std::move(completion));
}

JurvanSDLibraryServiceProviders::OperationPtr JurvanSDLibraryServiceProviders::unlikeServiceProvider(
    const QString &spId, CompletionBlock completion)
{
    return getWithRequiredId(QStringLiteral("sp/unlike"), QStringLiteral("id"), spId, std::move(completion));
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
    return ArchivedRecordList::records<JurvanSPCategory>(readArchive(categoriesArchivePath()));
}

void JurvanSDLibraryServiceProviders::setSPCategoryToCache(const CategoryList &categories)
{
    writeArchive(categoriesArchivePath(), ArchivedRecordList::root(categories));
}

std::optional<JurvanSDLibraryServiceProviders::ProviderList>
JurvanSDLibraryServiceProviders::serviceProvidersFromCacheOfCategoryId(const QString &categoryId)
{
    return ArchivedRecordList::records<JurvanServiceProvider>(readArchive(providersArchivePath(categoryId)));
}

void JurvanSDLibraryServiceProviders::setServiceProvidersToCache(const ProviderList &providers,
                                                                 const QString &categoryId)
{
    writeArchive(providersArchivePath(categoryId), ArchivedRecordList::root(providers));
}
