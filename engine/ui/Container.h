#pragma once
// A control that places its children. It fits them once it is ready and
// again before every frame, so children added or freed during a tick stand in
// place when it is drawn; fit_children() does it at once.
#include "engine/render/Control.h"

namespace engine {

class Container : public Control {
    ENGINE_CLASS(Container, Control)
public:
    virtual void fit_children() {}

    void ready() override { fit_children(); }
    void process(double /*delta*/) override { fit_children(); }
};

}  // namespace engine
