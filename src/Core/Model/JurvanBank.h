#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

// A bank the seller can pick for a card.
class JurvanBank
{
public:
    QString bankId;
    QString name;

    // Accepts an empty dictionary.
    static std::shared_ptr<JurvanBank> fromDictionary(const QJsonValue &value);
    // A bank typed in by the seller: the name is its id too. Nil for a nil or empty name.
    static std::shared_ptr<JurvanBank> bankWithName(const QString &name);

    bool operator==(const JurvanBank &other) const;
};
