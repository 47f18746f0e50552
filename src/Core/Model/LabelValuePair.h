#pragma once

#include <utility>

#include <QString>

// One row of a label/value table on a product or order page: the label, then the value.
using LabelValuePair = std::pair<QString, QString>;
