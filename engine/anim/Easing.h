#pragma once
// Easing curves for tweens: a transition shape and the end(s) it eases.
namespace engine {

enum class Transition { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back };
enum class Ease { In, Out, InOut, OutIn };

// Maps progress 0..1 to eased progress (0 at 0, 1 at 1; Back overshoots between).
double ease(Transition transition, Ease ease, double t);

}  // namespace engine
