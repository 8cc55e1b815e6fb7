#pragma once
// A player for the cylinder run that steers only with the touch pad: it
// presses Start, holds a finger on the pad and slides it sideways, as a
// player's thumb would. Each frame it looks down the tube, plans a roll of the
// car that keeps the marble clear of every hazard for the next two seconds
// (leaving gems, so the marble never turns invincible, and blocks, which slow
// the car) and moves the finger to turn that way.
#include <string>
#include <vector>

#include "TubeSight.h"
#include "engine/core/Math.h"
#include "engine/platform/AppHost.h"

namespace runbot {

struct RunOutcome {
  bool survived = false;      // the car reached the goal with its marble whole
  bool everInvincible = false;
  float carZ = 0;
  int loadersPassed = 0;
  int frames = 0;
  std::string ending;         // what ended the run, for the failure message
};

class Autopilot : public eng::FrameDriver {
public:
  // Drives until the car passes `goalZ`, the course clears, the marble breaks,
  // or `frameBudget` frames have run.
  Autopilot(float goalZ, int frameBudget) : goalZ_(goalZ), frameBudget_(frameBudget) {}

  void beforeFrame(eng::AppHost& host) override;
  void afterFrame(eng::AppHost& host) override;
  bool finished() const override { return phase_ == Phase::done; }
  int exitCode() const override { return 0; }

  const RunOutcome& outcome() const { return outcome_; }

private:
  enum class Phase { title, startPressed, settling, driving, done };

  void pressStart();
  void steer();
  // The roll rate, degrees per second of game time, that keeps the marble clear.
  float plannedTurnRate(float carAngle, float carSpeed, const std::vector<Sighting>& ahead) const;
  void end(bool survived, std::string why);
  std::string nearestHazard() const;

  float goalZ_;
  int frameBudget_;
  Phase phase_ = Phase::title;
  int frame_ = 0;
  int phaseFrame_ = 0;
  TubeSight sight_;
  std::vector<Sighting> lastSeen_;
  eng::Vec2 anchor_{270, 480};
  // Sideways drag on the input plane per pixel of finger travel.
  float dragPerPixel_ = 0;
  float lastCarZ_ = 0;
  float carSpeed_ = 9;
  RunOutcome outcome_;
};

}  // namespace runbot
