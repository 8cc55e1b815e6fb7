/*
 * Keeps one shared record of held states, per-frame edges, pointer positions and wheel steps,
 * which the feeding methods write and the static getters read. A frame runs beginFrame first, then
 * the feeding calls, then the readers, because beginFrame wipes the edges and the wheel total.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

std::optional<Key> keyFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> kNames[] = {
      {"Escape", Key::Escape}, {"Q", Key::Q},         {"W", Key::W},         {"A", Key::A},
      {"S", Key::S},           {"D", Key::D},         {"Left", Key::Left},   {"Right", Key::Right},
      {"Up", Key::Up},         {"Down", Key::Down},   {"Space", Key::Space}, {"Return", Key::Return}};
  for (const auto& [n, k] : kNames)
    if (n == name) return k;
  return std::nullopt;
}

Input& Input::instance() {
  static Input in;
  return in;
}

float Input::getAxis(std::string_view name) {
  const Input& in = instance();
  // Opposite keys held together cancel out to 0.
  if (name == "Horizontal")
    return (in.keys_[idx(Key::Right)].held ? 1.0f : 0.0f) - (in.keys_[idx(Key::Left)].held ? 1.0f : 0.0f);
  if (name == "Vertical")
    return (in.keys_[idx(Key::Up)].held ? 1.0f : 0.0f) - (in.keys_[idx(Key::Down)].held ? 1.0f : 0.0f);
  if (name == "Mouse ScrollWheel") return in.wheel_;
  return 0.0f;
}

int Input::touchCount() {
  const Input& in = instance();
  // The frame of the release still counts as a touch, so button 0 just released plus a second
  // touch gives 2.
  if (!in.buttons_[0].held && !in.buttons_[0].up) return in.second_ ? 1 : 0;
  return in.second_ ? 2 : 1;
}

Touch Input::getTouch(int index) {
  const Input& in = instance();
  const bool first = in.buttons_[0].held || in.buttons_[0].up;
  if (index == 0 && first) return {0, in.pointer_, in.pointer_ - in.pointerAtFrameStart_};
  // The second touch moves to index 0 when the button is idle, but its fingerId stays 1.
  if (in.second_ && index == (first ? 1 : 0)) return {1, *in.second_, *in.second_ - in.secondAtFrameStart_};
  return {};
}

void Input::beginFrame() {
  for (auto& k : keys_) k.down = k.up = false;
  for (auto& b : buttons_) b.down = b.up = false;
  wheel_ = 0;
  // Taken before new positions are fed, so a pointer fed from x 10 to x 14 reports a delta of 4.
  pointerAtFrameStart_ = pointer_;
  if (second_) secondAtFrameStart_ = *second_;
}

void Input::press(State& s) {
  // A repeated press while held raises no new edge; a press and release within one frame leaves
  // both edges set and held false.
  if (!s.held) s.down = true;
  s.held = true;
}

void Input::release(State& s) {
  if (s.held) s.up = true;
  s.held = false;
}

void Input::setPointer(Vec2 position) { pointer_ = position; }
void Input::pointerDown(int button) {
  if (valid(button)) press(buttons_[static_cast<size_t>(button)]);
}
void Input::pointerUp(int button) {
  if (valid(button)) release(buttons_[static_cast<size_t>(button)]);
}
void Input::wheel(float steps) { wheel_ += steps; }
void Input::keyDown(Key k) { press(keys_[idx(k)]); }
void Input::keyUp(Key k) { release(keys_[idx(k)]); }

void Input::setSecondTouch(std::optional<Vec2> position) {
  // A touch that has just appeared starts with a zero delta instead of one measured from an
  // earlier touch.
  if (position && !second_) secondAtFrameStart_ = *position;
  second_ = position;
}

// Resets the states without raising up edges, so readers see no release.
void Input::releaseAll() {
  for (auto& k : keys_) k = {};
  for (auto& b : buttons_) b = {};
  second_.reset();
  wheel_ = 0;
}

}  // namespace eng
