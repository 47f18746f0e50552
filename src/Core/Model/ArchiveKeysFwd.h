#pragma once

// Declares a record's key table (Core/Model/ArchiveKeys.h) for the record's header.
template <class Record, class Base = void>
class ArchiveKeys;
