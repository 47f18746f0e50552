#include "Core/Config/WelmAppHostInfo.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

#include <QDir>
#include <QMutexLocker>

PF_REGISTER_CODING(WelmAppHostInfo)

namespace {

const QString dmURLKey = QStringLiteral("dmURL");
const QString mainHostKey = QStringLiteral("mainHost");
const QString backupHostKey = QStringLiteral("backupHost");
const QString imageHostKey = QStringLiteral("imageHost");
const QString qnImageUploadHostKey = QStringLiteral("qnImageUploadHost");

} // namespace

WelmAppHostInfo::WelmAppHostInfo(const WelmAppHostInfo &other) : pf::Coding(other)
{
    QMutexLocker lock(&other.m_mutex);
    m_dmURL = other.m_dmURL;
    m_mainHost = other.m_mainHost;
    m_backupHost = other.m_backupHost;
    m_imageHost = other.m_imageHost;
    m_qnImageUploadHost = other.m_qnImageUploadHost;
}

QString WelmAppHostInfo::infoFilePath()
{
    return QDir(pf::AppFolders::documentsPath()).filePath(QStringLiteral("hostInfo"));
}

WelmAppHostInfo &WelmAppHostInfo::info()
{
    static const std::shared_ptr<WelmAppHostInfo> shared = loadedFromFile(infoFilePath());
    return *shared;
}

std::shared_ptr<WelmAppHostInfo> WelmAppHostInfo::loadedFromFile(const QString &path)
{
    auto table = std::dynamic_pointer_cast<WelmAppHostInfo>(
        pf::KeyedUnarchiver::unarchiveObjectWithFile(path).value<pf::CodingPtr>());
    if (!table)
        table = std::make_shared<WelmAppHostInfo>();
    table->applyDefaults();
    return table;
}

void WelmAppHostInfo::applyDefaults()
{
    const std::pair<QString WelmAppHostInfo::*, const QString *> defaults[] = {
        {&WelmAppHostInfo::m_dmURL, &DefaultHostsDocumentURL},
        {&WelmAppHostInfo::m_mainHost, &DefaultMainHost},
        {&WelmAppHostInfo::m_backupHost, &DefaultBackupHost},
        {&WelmAppHostInfo::m_imageHost, &DefaultImageHost},
        {&WelmAppHostInfo::m_qnImageUploadHost, &DefaultImageUploadHost},
    };
    QMutexLocker lock(&m_mutex);
    for (const auto &[member, value] : defaults) {
        if ((this->*member).isEmpty())
            this->*member = *value;
    }
}

bool WelmAppHostInfo::synchronize() const
{
    return writeToFile(infoFilePath());
}

bool WelmAppHostInfo::writeToFile(const QString &path) const
{
    return pf::KeyedArchiver::archiveRootObject(std::make_shared<WelmAppHostInfo>(*this), path);
}

QString WelmAppHostInfo::field(const QString WelmAppHostInfo::*member) const
{
    QMutexLocker lock(&m_mutex);
    return this->*member;
}

void WelmAppHostInfo::setField(QString WelmAppHostInfo::*member, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    this->*member = value;
}

QString WelmAppHostInfo::dmURL() const { return field(&WelmAppHostInfo::m_dmURL); }
void WelmAppHostInfo::setDmURL(const QString &value) { setField(&WelmAppHostInfo::m_dmURL, value); }
QString WelmAppHostInfo::mainHost() const { return field(&WelmAppHostInfo::m_mainHost); }
void WelmAppHostInfo::setMainHost(const QString &value) { setField(&WelmAppHostInfo::m_mainHost, value); }
QString WelmAppHostInfo::backupHost() const { return field(&WelmAppHostInfo::m_backupHost); }
void WelmAppHostInfo::setBackupHost(const QString &value) { setField(&WelmAppHostInfo::m_backupHost, value); }
QString WelmAppHostInfo::imageHost() const { return field(&WelmAppHostInfo::m_imageHost); }
void WelmAppHostInfo::setImageHost(const QString &value) { setField(&WelmAppHostInfo::m_imageHost, value); }
QString WelmAppHostInfo::qnImageUploadHost() const { return field(&WelmAppHostInfo::m_qnImageUploadHost); }
void WelmAppHostInfo::setQnImageUploadHost(const QString &value)
{
    setField(&WelmAppHostInfo::m_qnImageUploadHost, value);
}

void WelmAppHostInfo::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    QMutexLocker lock(&m_mutex);
    coder.encodeString(dmURLKey, m_dmURL);
    coder.encodeString(mainHostKey, m_mainHost);
    coder.encodeString(backupHostKey, m_backupHost);
    coder.encodeString(imageHostKey, m_imageHost);
    coder.encodeString(qnImageUploadHostKey, m_qnImageUploadHost);
}

void WelmAppHostInfo::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    QMutexLocker lock(&m_mutex);
    m_dmURL = coder.decodeString(dmURLKey);
    m_mainHost = coder.decodeString(mainHostKey);
    m_backupHost = coder.decodeString(backupHostKey);
    m_imageHost = coder.decodeString(imageHostKey);
    m_qnImageUploadHost = coder.decodeString(qnImageUploadHostKey);
}
