#pragma once

#include <QHash>
#include <QString>

#include <memory>

class QTemporaryFile;

namespace sample {

// The file parts of one request by part name, each streamed to a spool file of the upload store
// as it arrived: their whole contents, of which the request's record keeps only the start.
using PartSpools = QHash<QString, std::shared_ptr<QTemporaryFile>>;

} // namespace sample
