#pragma once

#include <optional>

#include <QString>

// Pieces of the one-line descriptions records give for logs: nil prints as "(null)".
namespace RecordDescription {

QString address(const void *object);
QString text(const QString &value);
QString number(const std::optional<double> &value);

} // namespace RecordDescription
