#pragma once

#include "Vendors/MapService/MAPointAnnotation.h"

#include <memory>

class JurvanServiceProvider;

// The pin of one service provider, at the provider's "lat" and "lng".
class JurvanSPAnnotation : public MAPointAnnotation
{
public:
    explicit JurvanSPAnnotation(std::shared_ptr<JurvanServiceProvider> sp);

    const std::shared_ptr<JurvanServiceProvider> &sp() const { return m_sp; }

private:
    std::shared_ptr<JurvanServiceProvider> m_sp;
};
