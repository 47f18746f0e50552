#pragma once

#include "Platform/Foundation/Coding.h"

#include <QMutex>
#include <QString>

#include <memory>

// The hosts the client talks to: where the hosts document lies, the main and backup API
// hosts, the image host and the cloud store's upload host. Host names are bare ("name" or
// "name:port", no scheme). The shared table is read once from "hostInfo" in Documents, any empty
// field taking its default, and written back by whoever changes it. Any thread may read and
// write a field; each write replaces the whole text. The shared table's main host is the one
// current host: the shared API clients send there (WelmHostTableClient) and moving them, by
// setAPIHost or a failover, writes it.
class WelmAppHostInfo : public pf::Coding
{
public:
    static inline const QString DefaultMainHost = QStringLiteral("api.welm.net");
    static inline const QString DefaultBackupHost = QStringLiteral("api2.welm.net");
    static inline const QString DefaultImageHost = QStringLiteral("img.welm.net");
    static inline const QString DefaultHostsDocumentURL = QStringLiteral("http://img.welm.net/hosts");
    static inline const QString DefaultImageUploadHost = QStringLiteral("upload.qiniu.com");

    WelmAppHostInfo() = default;
    WelmAppHostInfo(const WelmAppHostInfo &other);

    static QString infoFilePath();
    // The shared table, made on first use from the archive and the defaults.
    static WelmAppHostInfo &info();
    // A table read from an archive file (nil fields for a missing, unreadable or directory
    // file), each empty field then set to its default.
    static std::shared_ptr<WelmAppHostInfo> loadedFromFile(const QString &path);

    // Archives the table to infoFilePath(); whether the file was written.
    bool synchronize() const;
    bool writeToFile(const QString &path) const;

    QString dmURL() const;
    void setDmURL(const QString &value);
    QString mainHost() const;
    void setMainHost(const QString &value);
    QString backupHost() const;
    void setBackupHost(const QString &value);
    QString imageHost() const;
    void setImageHost(const QString &value);
    QString qnImageUploadHost() const;
    void setQnImageUploadHost(const QString &value);

    QString codingClassName() const override { return QStringLiteral("WelmAppHostInfo"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    QString field(const QString WelmAppHostInfo::*member) const;
    void setField(QString WelmAppHostInfo::*member, const QString &value);
    void applyDefaults();

    mutable QMutex m_mutex;
    QString m_dmURL;
    QString m_mainHost;
    QString m_backupHost;
    QString m_imageHost;
    QString m_qnImageUploadHost;
};
