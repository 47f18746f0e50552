#pragma once

#include <memory>

#include <QDateTime>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A quoted microblog post embedded in an article, built from a block of "key=value" lines.
class JurvanQuote : public pf::Coding
{
public:
    QString quoteId;
    QString weiboId;
    QString provider;
    QString weiboName;
    QString text;
    QDateTime createAt;

    // Nil for a null text. Lines without "=" are skipped.
    static std::shared_ptr<JurvanQuote> fromString(const QString &source);

    const QString &quoteString() const { return m_quoteString; }

    QString codingClassName() const override { return QStringLiteral("JurvanQuote"); }
    // Only the source text is stored; decoding parses it again.
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanQuote> &archiveKeys();
    void parse(const QString &source);

    QString m_quoteString;
};
