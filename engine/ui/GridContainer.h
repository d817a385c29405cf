#pragma once
// Lays its visible child controls out in rows of `columns`, in child order:
// each column as wide as its widest child, each row as tall as its tallest,
// `separation` between them. The grid takes the size of what it holds, so a
// scroll container around it knows how far it scrolls. A base: a script may
// fill it.
#include <vector>

#include "engine/ui/Container.h"

namespace engine {

class GridContainer : public Container {
    ENGINE_CLASS(GridContainer, Container)
public:
    int columns = 1;
    Vec2 separation{4.0f, 4.0f};

    void fit_children() override;

private:
    // Kept from one fit to the next: it runs before every frame.
    std::vector<Control*> cells_;
    std::vector<float> cols_, rows_;
};

}  // namespace engine
