#pragma once
// A texture, or one frame of a sprite sheet cut into `hframes` x `vframes`
// cells (frame 0 top-left, row by row), optionally from a region of the
// texture only; centred on the node's origin unless `centered` is off.
#include <string>

#include "engine/math/Rect2.h"
#include "engine/render/Node2D.h"

namespace engine {

class Sprite : public Node2D {
    ENGINE_CLASS(Sprite, Node2D)
public:
    std::string texture;  // asset path; no extension means .png
    int hframes = 1;
    int vframes = 1;
    int frame = 0;
    bool region_enabled = false;
    Rect2 region_rect;
    bool centered = true;
    Vec2 offset;
    bool flip_h = false;
    bool flip_v = false;

    // The local rectangle the current frame covers.
    Rect2 get_rect() const;
    // The frame's part of the texture, in texture pixels.
    Rect2 frame_source() const;
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
