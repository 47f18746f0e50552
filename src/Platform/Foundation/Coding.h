#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

namespace pf {

class KeyedArchiver;
class KeyedUnarchiver;

// A record that stores itself in a keyed archive.
class Coding
{
public:
    virtual ~Coding() = default;
    // Stored in the archive so that the record comes back as its own class; it must equal the
    // name the class is registered under (PF_REGISTER_CODING).
    virtual QString codingClassName() const = 0;
    virtual void encodeWithCoder(KeyedArchiver &coder) const = 0;
    // Fills a default-constructed object.
    virtual void initWithCoder(const KeyedUnarchiver &coder) = 0;
};

using CodingPtr = std::shared_ptr<Coding>;

} // namespace pf

Q_DECLARE_METATYPE(pf::CodingPtr)
