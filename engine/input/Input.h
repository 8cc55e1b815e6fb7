#pragma once
// Pointer, wheel, keys and touches for the current frame. Backends (the SDL
// window, the script driver) feed it; game code reads it.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class Key { Escape, Q, W, A, S, D, Left, Right, Up, Down, Space, Return, Count };

// "Escape", "Q", "W", "A", "S", "D", "Left", ...; nullopt for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
};

class Input {
public:
  static Input& instance();

  // --- game side -------------------------------------------------------
  static bool getKey(Key k) { return instance().keys_[idx(k)].held; }
  static bool getKeyDown(Key k) { return instance().keys_[idx(k)].down; }
  static bool getKeyUp(Key k) { return instance().keys_[idx(k)].up; }
  static bool getMouseButton(int b) { return valid(b) && instance().buttons_[static_cast<size_t>(b)].held; }
  static bool getMouseButtonDown(int b) { return valid(b) && instance().buttons_[static_cast<size_t>(b)].down; }
  static bool getMouseButtonUp(int b) { return valid(b) && instance().buttons_[static_cast<size_t>(b)].up; }
  // Pixels, origin bottom-left.
  static Vec2 mousePosition() { return instance().pointer_; }
  // "Horizontal" (Left/Right keys, -1..1) and "Mouse ScrollWheel" (wheel steps this frame).
  static float getAxis(std::string_view name);
  // The mouse's held button 0 counts as the first finger; scripts add a second.
  static int touchCount();
  static Touch getTouch(int index);

  // --- feeding side ----------------------------------------------------
  // Starts a frame: clears this frame's down/up edges and the wheel.
  void beginFrame();
  void setPointer(Vec2 position);
  void pointerDown(int button);
  void pointerUp(int button);
  void wheel(float steps);
  void keyDown(Key k);
  void keyUp(Key k);
  void setSecondTouch(std::optional<Vec2> position);
  void releaseAll();

  // Edges of the primary pointer this frame, for interface and collider routing.
  bool primaryPressedThisFrame() const { return buttons_[0].down; }
  bool primaryReleasedThisFrame() const { return buttons_[0].up; }

private:
  struct State {
    bool held = false, down = false, up = false;
  };
  static size_t idx(Key k) { return static_cast<size_t>(k); }
  static bool valid(int b) { return b >= 0 && b < 3; }
  void press(State& s);
  void release(State& s);

  std::array<State, static_cast<size_t>(Key::Count)> keys_{};
  std::array<State, 3> buttons_{};
  Vec2 pointer_{0, 0};
  Vec2 pointerAtFrameStart_{0, 0};
  float wheel_ = 0;
  std::optional<Vec2> second_;
  Vec2 secondAtFrameStart_{0, 0};
};

}  // namespace eng
