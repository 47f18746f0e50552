#pragma once

#include "UICommon/Input/FieldEditCell.h"

// One row of the contact card form: the merchant forms' labelled edit row, a hint at the left and
// a growing text input filling the rest.
using JurvanFormFieldsEditCell = FieldEditCell;
