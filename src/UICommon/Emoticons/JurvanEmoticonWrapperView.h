#pragma once

#include "Platform/UI/View.h"

// A container of one area of the emoticon keyboard (its pages, its tab bar).
class JurvanEmoticonWrapperView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanEmoticonWrapperView(const QRectF &frame = {}, QWidget *parent = nullptr) : pf::View(frame, parent) {}
};
