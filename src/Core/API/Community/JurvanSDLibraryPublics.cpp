#include "Core/API/Community/JurvanSDLibraryPublics.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Archives/JurvanArchiveFolders.h"
#include "Core/API/Archives/JurvanSDLibraryArchives.h"
#include "Core/API/Archives/PendingArchiveWrites.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/UI/Screen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr qreal navigationBarHeight = 64;

JurvanSDLibraryPublics::MessageHeight &messageHeight()
{
    static JurvanSDLibraryPublics::MessageHeight measure;
    return measure;
}

// Message ids are numbers, so numeric order is age order. Writes and removals still queued count
// as done: a message just removed never comes back in the next screenful.
QStringList namesOldestFirst(const QString &folder)
{
    QStringList names = PendingArchiveWrites::fileNamesIn(folder);
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return RecordReader::integerValue(a) < RecordReader::integerValue(b);
    });
    return names;
}

} // namespace

JurvanSDLibraryPublics::OperationPtr JurvanSDLibraryPublics::getPublicListWithTaskId(const QString &taskId,
                                                                                     CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("mp/list"),
                                       {{QStringLiteral("task"), taskId.isNull() ? QStringLiteral("-1") : taskId}},
                                       std::move(completion));
}

JurvanSDLibraryPublics::OperationPtr JurvanSDLibraryPublics::getMorePublicListWithFirstPublicId(
    const QString &firstPublicId, const QString &taskId, CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("before"), firstPublicId},
                                                                 {QStringLiteral("task"), taskId}});
    return client().GETOperationOfPath(QStringLiteral("mp/list"), parameters, std::move(completion));
}

JurvanSDLibraryPublics::OperationPtr JurvanSDLibraryPublics::getMorePublicListWithLastPublicId(
    const QString &lastPublicId, const QString &taskId, CompletionBlock completion)
{
    const QVariantMap parameters = FacadeParameters::withoutNil({{QStringLiteral("after"), lastPublicId},
                                                                 {QStringLiteral("task"), taskId}});
    return client().GETOperationOfPath(QStringLiteral("mp/list"), parameters, std::move(completion));
}

JurvanSDLibraryPublics::OperationPtr JurvanSDLibraryPublics::removePublicWithId(const QString &publicId,
                                                                                ResultBlock result)
{
    if (publicId.isNull())
        return refuseMissingArgument(std::move(result));
    return client().POSTOperationOfPathWithResultBlock(QStringLiteral("mp/remove"), {{QStringLiteral("id"), publicId}},
                                                       std::move(result));
}

JurvanSDLibraryPublics::OperationPtr JurvanSDLibraryPublics::getPublicLatestWithCompletionBlock(
    CompletionBlock completion)
{
    return client().GETOperationOfPath(QStringLiteral("mp/last"), {}, std::move(completion));
}

void JurvanSDLibraryPublics::setMessageHeightMeasure(MessageHeight measure)
{
    messageHeight() = std::move(measure);
}

qreal JurvanSDLibraryPublics::screenHeightBudget()
{
    return pf::Screen::main().applicationFrame().height() - navigationBarHeight;
}

qreal JurvanSDLibraryPublics::heightOf(const JurvanPublic &message)
{
    return messageHeight() ? messageHeight()(message) : 0;
}

std::optional<JurvanSDLibraryPublics::PublicList> JurvanSDLibraryPublics::publicsWithFirstId(
    const QString &firstPublicId, const QString &taskId)
{
    const QString folder = messageFolder(taskId);
    const QStringList names = folder.isEmpty() ? QStringList() : namesOldestFirst(folder);
    if (names.isEmpty())
        return std::nullopt;
    qsizetype end = names.size();
    if (!firstPublicId.isEmpty()) {
        end = names.indexOf(firstPublicId);
        if (end < 0)
            return std::nullopt;
    }
    const qreal budget = screenHeightBudget();
    qreal height = 0;
    PublicList screenful;
    for (qsizetype index = end - 1; index >= 0 && height <= budget; --index) {
        const auto message = storedMessage(folder, names.at(index));
        if (!message)
            continue;
        height += heightOf(*message);
        screenful.prepend(message);
    }
    return screenful;
}

JurvanSDLibraryPublics::PublicList JurvanSDLibraryPublics::publicsWithArray(const QJsonValue &array)
{
    PublicList messages;
    const QJsonArray elements = array.toArray();
    for (qsizetype index = elements.size() - 1; index >= 0; --index) {
        auto message = JurvanPublic::fromDictionary(elements.at(index));
        if (!message)
            continue;
        archive(message, messageFolder(message->taskId()));
        messages.prepend(std::move(message));
    }
    return messages;
}

JurvanSDLibraryPublics::PublicList JurvanSDLibraryPublics::publicsWithArray(const QJsonValue &array,
                                                                            const QString &taskId)
{
    const QString folder = messageFolder(taskId);
    const qreal budget = screenHeightBudget();
    qreal height = 0;
    PublicList screenful;
    const QJsonArray elements = array.toArray();
    for (qsizetype index = elements.size() - 1; index >= 0; --index) {
        auto message = JurvanPublic::fromDictionary(elements.at(index));
        if (!message)
            continue;
        archive(message, folder);
        if (height <= budget) {
            height += heightOf(*message);
            screenful.prepend(std::move(message));
        }
    }
    return screenful;
}

JurvanSDLibraryPublics::PublicTaskList JurvanSDLibraryPublics::publicTasksWithArray(const QJsonValue &array)
{
    PublicTaskList tasks;
    for (const QJsonValue &element : array.toArray()) {
        if (auto task = JurvanPublicTask::fromDictionary(element))
            tasks.append(std::move(task));
    }
    return tasks;
}

bool JurvanSDLibraryPublics::refusesTaskList(const QJsonValue &reply)
{
    const QJsonValue code = reply.toObject().value(QStringLiteral("code"));
    return !code.isUndefined() && RecordReader::integerValue(code.toVariant().toString()) != 0;
}

void JurvanSDLibraryPublics::savePublicToLocal(const std::shared_ptr<JurvanPublic> &message, const QString &taskId)
{
    if (message)
        archive(message, messageFolder(taskId));
}

void JurvanSDLibraryPublics::removeLocalMessagesWithTaskId(const QString &taskId)
{
    const QString folder = messageFolder(taskId);
    if (folder.isEmpty())
        return;
    // Also behind the writes still queued for the folder, which would otherwise bring files back.
    for (const QString &name : PendingArchiveWrites::fileNamesIn(folder))
        PendingArchiveWrites::remove(QDir(folder).filePath(name));
    QDir(folder).removeRecursively();
}

void JurvanSDLibraryPublics::removeLocalPublic(const QString &publicId, const QString &taskId)
{
    const QString path = messagePath(messageFolder(taskId), publicId);
    if (!path.isNull())
        PendingArchiveWrites::remove(path);
}

JurvanSDLibraryPublics::PublicTaskList JurvanSDLibraryPublics::publicTaskList()
{
    PublicTaskList tasks;
    const QString path = publicTaskListPath();
    if (path.isNull())
        return tasks;
    for (const QVariant &element : PendingArchiveWrites::unarchive(path).toList()) {
        if (auto task = std::dynamic_pointer_cast<JurvanPublicTask>(element.value<pf::CodingPtr>()))
            tasks.append(std::move(task));
    }
    return tasks;
}

void JurvanSDLibraryPublics::savePublicTaskList(const PublicTaskList &tasks)
{
    const QString path = publicTaskListPath();
    if (path.isNull())
        return;
    QVariantList list;
    for (const auto &task : tasks)
        list.append(QVariant::fromValue(pf::CodingPtr(task)));
    PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant(list)));
}

void JurvanSDLibraryPublics::removePublicTaskList()
{
    const QString path = publicTaskListPath();
    if (!path.isNull())
        PendingArchiveWrites::remove(path);
}

QString JurvanSDLibraryPublics::messageFolder(const QString &taskId)
{
    return JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::Publics, taskId);
}

// Null for a folder that cannot be used or an id that cannot name a file in it.
QString JurvanSDLibraryPublics::messagePath(const QString &folder, const QString &publicId)
{
    return folder.isEmpty() ? QString() : pf::CheckedFileName::pathIn(folder, publicId);
}

QString JurvanSDLibraryPublics::publicTaskListPath()
{
    const QString folder = JurvanSDLibraryArchives::filePathForArchivedObject(JurvanArchiveFolders::PublicTasks);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(PublicTaskListFileName);
}

void JurvanSDLibraryPublics::archive(const std::shared_ptr<JurvanPublic> &message, const QString &folder)
{
    const QString path = messagePath(folder, message->publicId);
    if (!path.isNull())
        PendingArchiveWrites::write(path, pf::KeyedArchiver::archivedData(QVariant::fromValue(pf::CodingPtr(message))));
}

std::shared_ptr<JurvanPublic> JurvanSDLibraryPublics::storedMessage(const QString &folder, const QString &name)
{
    if (name == QLatin1String(".DS_Store"))
        return nullptr;
    return std::dynamic_pointer_cast<JurvanPublic>(
        PendingArchiveWrites::unarchive(QDir(folder).filePath(name)).value<pf::CodingPtr>());
}
