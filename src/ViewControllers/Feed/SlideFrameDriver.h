#pragma once

#include "Platform/UI/Animation.h"

#include <functional>

// A frame callback on the UI layer's animation driver: runs the step once per frame until it is
// stopped (it never ends by itself, so the driver's immediate mode does not jump it).
class SlideFrameDriver : public pf::Animation
{
    Q_OBJECT

public:
    explicit SlideFrameDriver(std::function<void()> step, QObject *parent = nullptr);

protected:
    bool advance(qint64 elapsedMs) override;
    void complete() override {}
    bool isEndless() const override { return true; }

private:
    std::function<void()> m_step;
};
