#pragma once
// Builds the current stage from the layout document: clears the previous
// stage, builds the stage element and the base element of its mode, resets
// cameras and weather, picks the sky and prepares the title screen, all
// within one call. Malformed layout elements are logged once each and
// skipped; the rest of the stage is built.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Calendar.h"
#include "src/stage/LayoutRules.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class Gcont;
class eventCon;

class StageBuilder {
public:
  using Date = eng::CalendarDay;
  // The date the seasonal snow reads; tests set a day of their own.
  using Clock = std::function<Date()>;

  // Without a clock the date is the controller's `time` ("YYYY-MM-DD"), and
  // the game's calendar day when that is unreadable.
  explicit StageBuilder(Gcont& gc, Clock clock = {});

  // The whole build for stage counter `stgN` (the controller's rxml).
  void rxml(int stgN);

  // "YYYY-MM-DD" -> date; nullopt for anything else.
  static std::optional<Date> parseDate(std::string_view text);
  // The base "MainCamera" element is left out on these counters.
  static bool skipsBaseCamera(int stgN, int stgnTop);

  // The rules for reading `selected`, knowing the templates its elements name.
  LayoutRules rulesFor(const std::vector<eng::XmlNode>& selected) const;
  // One element of a course slice of stage `stageId`, `zOffset` further along
  // the tube, placed as the stage pass places it save for the course's rules:
  // a parent that is gone means "basic", and of the existing scene objects only
  // the controller's element has an effect.
  void buildCourseElement(const LayoutElement& e, std::string_view stageId, float zOffset);
  // The first error of a malformed element, logged once per run of the game
  // however often its slice is drawn again.
  void reportMalformedOnce(const LayoutReading& reading, const LayoutElement& e) const;

private:
  void reset(int stgN);
  // Returns the names of the groups and templates it built.
  LayoutRules::NameSet stagePass();
  void basePass(int stgN, const LayoutRules::NameSet& builtInStage);
  void mergeAndWeather();
  void decideSnow();
  void camerasAndTitle();
  void sky();
  void titlePreparation(int stgN);

  // One element of either pass, malformed ones already left out.
  void buildElement(const LayoutElement& e, LayoutPass pass);
  eng::GameObject* buildTemplate(const LayoutElement& e, LayoutPass pass, eng::Transform* parent);
  void finishTemplate(const LayoutElement& e);
  void placeSceneObject(const LayoutElement& e, eng::GameObject& obj, LayoutPass pass);
  void applySettings(const StageSettings& settings);
  void report(const LayoutProblem& p, bool once = false) const;
  void reportFirstProblem(const LayoutReading& reading, const LayoutElement& e, bool once = false) const;

  Gcont& gc_;
  eventCon* ec_ = nullptr;
  Clock clock_;
  std::string skin_;
  std::string stageId_;
};

}  // namespace game
