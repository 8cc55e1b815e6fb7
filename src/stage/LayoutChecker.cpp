/*
 * Checks a layout document and gathers the problems it finds into one report; a parse error or a
 * wrong root element ends the check early. The top-level nodes are sorted into stages and bases,
 * read through the layout rules and tested through StageCheck, which appends to the report's list.
 * The run profile adds the rules of the cylinder run: required pieces, a passable tube, no traps
 * inside slices, and camera bases. Readings kept from the stage loop then go to the seam check,
 * which lays slices of different stages side by side. The numbering of zones and stages is tested
 * last.
 */
#include "src/stage/LayoutChecker.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "engine/core/Numbers.h"
#include "src/stage/CourseSlice.h"
#include "src/stage/StageId.h"
#include "src/stage/TubePassage.h"

namespace game {
namespace {

using Severity = LayoutProblem::Severity;

// Left out when the highest zone is sought for the gap test, and its stages must hold an
// "eventScene".
constexpr int kChallengeZone = 999;
// Zone 9 wraps to zone 1, so a zone 10 would never be reached the way it is meant to.
constexpr int kForbiddenZone = 10;
// The clear sequence draws "10..last-1" for a looping zone, so the last stage must be at least this.
constexpr int kMinLastStage = 11;
// Must agree with course::kFallbackStage, which a course build turns to when the drawn stage has
// no nodes.
constexpr int kSliceFallbackStage = 15;
// The tutorial's goal and its end marker both clear; the marker must be far enough to never fire first.
constexpr float kTutorialEndGap = 95.0f;
const char* const kTutorialGoal = "rr_tutorGoal";

// Sorts the shared content checks for one stage or base.
class StageCheck {
public:
  // Both are kept as references, so the reading and the problem list must outlive this object.
  StageCheck(const LayoutReading& r, std::vector<LayoutProblem>& out) : r_(r), out_(out) {}

  // An empty element name with index 0 marks a problem of the stage as a whole.
  void stageError(std::string message) { out_.push_back({r_.stageId, "", 0, "", std::move(message)}); }
  void elementError(const LayoutElement& e, std::string field, std::string message) {
    out_.push_back({r_.stageId, e.name, e.index, std::move(field), std::move(message)});
  }

  const LayoutElement* first(std::string_view name) const {
    for (const LayoutElement& e : r_.elements)
      if (e.name == name) return &e;
    return nullptr;
  }
  // Walks on to the end, so with duplicates the later element wins; stageSettings() relies on this
  // for "Gcont".
  const LayoutElement* last(std::string_view name) const {
    const LayoutElement* found = nullptr;
    for (const LayoutElement& e : r_.elements)
      if (e.name == name) found = &e;
    return found;
  }

  void require(std::string_view name, const std::string& why) {
    if (!first(name)) stageError("has no \"" + std::string(name) + "\" element: " + why);
  }
  void forbid(std::string_view name, const std::string& why) {
    for (const LayoutElement& e : r_.elements)
      if (e.name == name) elementError(e, "", why);
  }

  const LayoutReading& reading() const { return r_; }

private:
  const LayoutReading& r_;
  std::vector<LayoutProblem>& out_;
};

// The range that slices can reach over all places and edge draws, both ends included, where
// course::inWindow tests one place with one draw. The lowest is -10 - 60 = -70 at place 0, the
// highest 30 + 6 * (20 + 60) = 510 at place 6.
bool inWindow(float z) { return z >= LayoutChecker::kWindowMinZ && z <= LayoutChecker::kWindowMaxZ; }

std::string num(float v) { return eng::formatFloat(v); }

// remainder() measures to the nearest full turn, so 359.9995 becomes about -0.0005 and counts as
// zero, as do 360 and -360.
bool yawIsZero(float degrees) { return std::fabs(std::remainder(degrees, 360.0f)) < 1e-3f; }

// Children are matched to their group by parent name over the whole reading, and only those that
// build a template count. A group that gives no childNum is passed over.
void checkMergeGroups(StageCheck& c) {
  for (const LayoutElement& g : c.reading().elements) {
    if (g.kind != ElementKind::mergeGroup || !g.childNum) continue;
    const auto children = std::count_if(c.reading().elements.begin(), c.reading().elements.end(),
                                        [&](const LayoutElement& e) { return e.buildsTemplate() && e.parentName == g.name; });
    // The merge counters carry over between builds, so a mismatch breaks the next stage too.
    if (children != *g.childNum)
      c.elementError(g, "childNum",
                     "is " + std::to_string(*g.childNum) + " but the group holds " + std::to_string(children) +
                         " template children");
  }
}

// The deadly pieces of `elements` as spans around the tube, each tagged with its place in `elements`.
std::vector<tube::HazardSpan> hazardSpans(const std::vector<LayoutElement>& elements) {
  // The tag is the index in the reading's list, not in the result, which is shorter when pieces
  // are skipped. Callers use it to get from a span back to its element, so it must not be
  // renumbered here.
  std::vector<tube::HazardSpan> spans;
  for (size_t i = 0; i < elements.size(); ++i) {
    const LayoutElement& e = elements[i];
    if (!e.ok || !e.buildsTemplate()) continue;
    if (const std::optional<tube::HazardFootprint> f = tube::hazardFootprint(e.name))
      spans.push_back(tube::spanOf(*f, tube::bodyPosition(*f, e.position, e.euler), e.scale.value_or(eng::Vec3(1.0f)),
                                   static_cast<int>(i)));
  }
  return spans;
}

// Figures are rounded to tenths, so z 123.456 reads as 123.5.
std::string closedTube(const tube::Blockage& b) {
  return "the tube is closed at z " + num(std::round(b.z * 10.0f) / 10.0f) + ": the widest way left is " +
         num(std::round(b.widestGap * 10.0f) / 10.0f) + " degrees and the car needs " +
         num(std::round(tube::carArcDegrees() * 10.0f) / 10.0f);
}

void checkPassage(StageCheck& c) {
  const std::vector<LayoutElement>& elements = c.reading().elements;
  const std::optional<tube::Blockage> b = tube::firstBlockage(hazardSpans(elements), tube::carArcDegrees());
  if (!b) return;
  // The blockage names places in the reading; the message needs each element's own `index`, so
  // they are translated here.
  std::string others;
  for (int i : b->elements) others += (others.empty() ? "" : ", ") + std::to_string(elements[static_cast<size_t>(i)].index);
  // The piece that completes the ring is the one to move.
  c.elementError(elements[static_cast<size_t>(b->elements.back())], "",
                 "with elements " + others + " " + closedTube(*b));
}

void checkRun(StageCheck& c, const StageId& id, const StageSettings& s) {
  c.require("rr_Car", "a run needs its car at the start of the tube");
  for (const LayoutElement& e : c.reading().elements)
    if (e.name == "rr_Car" && e.position != eng::Vec3(0.0f, LayoutChecker::kCarPivotY, 0.0f))
      c.elementError(e, "",
                     "the car must stand on the tube's axis at (0, " + num(LayoutChecker::kCarPivotY) +
                         ", 0), where it turns and where the title camera frames it");
  c.require("rr_Cylinder", "a run needs its tube");
  c.require("vcamFollow_rr", "a run needs its follow camera");
  c.require("destroyer", "a run needs the clean-up trigger behind the loader");
  c.require("rr_endCheck", "a run needs its end marker");
  // The position must match exactly: sliceSlots() counts its stretches in multiples of kLoaderZ,
  // and a loader elsewhere would put the real slices where the seam check did not look.
  if (const LayoutElement* loader = c.first("rr_cModeLoader.0"); !loader)
    c.stageError("has no \"rr_cModeLoader.0\" element: the course would end after the first stretch");
  else if (loader->position.z != LayoutChecker::kLoaderZ)
    c.elementError(*loader, "z", "the first course loader must stand at z = 540, got " + num(loader->position.z));
  if (s.mbNum != 999) c.stageError("a run must have mbNum 999 (unlimited), got " + std::to_string(s.mbNum));
  if (s.clrNum != 1) c.stageError("a run must have clrNum 1, got " + std::to_string(s.clrNum));
  // Stage 0-0 is checked as a run too, but check() demands mode 0 of it, so the list of run modes
  // does not apply.
  const bool tutorial = id.zone == 0 && id.number == 0;
  if (!tutorial && s.mode != 1 && s.mode != 4 && s.mode != 12)
    c.stageError("run mode must be 1, 4 or 12, got " + std::to_string(s.mode));
  c.forbid("marble", "runs must not hold a \"marble\": its tag fires the course loaders");
  checkPassage(c);
  c.forbid("MainCamera", "runs take their camera from the base of their mode");
  for (const LayoutElement& e : c.reading().elements) {
    if (e.kind == ElementKind::mergeGroup)
      c.elementError(e, "", "runs must not hold \"set_M\" groups");
    else if (e.kind == ElementKind::group && inWindow(e.position.z))
      c.elementError(e, "z", "a group inside the course window z in [-70, 510] breaks course slices");
  }
  // With the goal at z 400 the end marker must stand at 495 or beyond; a gap of exactly 95 passes.
  // A missing end marker is already reported above, so it is not reported again here.
  if (tutorial) {
    const LayoutElement* goal = c.first(kTutorialGoal);
    const LayoutElement* end = c.first("rr_endCheck");
    if (!goal)
      c.stageError(std::string("the tutorial has no \"") + kTutorialGoal + "\" element");
    else if (end && end->position.z - goal->position.z < kTutorialEndGap)
      c.elementError(*end, "z", "the tutorial's end marker must lie at least 95 units beyond its goal");
  }
}

// Position decides here: a run's own loader at z 540 lies past the upper bound of 510 and passes,
// while the same element at 500 is reported.
void checkSliceTraps(StageCheck& c) {
  for (const LayoutElement& e : c.reading().elements) {
    const bool trap = e.name == "Gcont" || e.name == "rr_cModeLoader.0" || e.name == "marble" ||
                      e.kind == ElementKind::mergeGroup;
    if (trap && inWindow(e.position.z))
      c.elementError(e, "z", "lies inside the course window z in [-70, 510] at " + num(e.position.z) +
                                 ": a course slice would build it");
  }
}

void checkWarpRide(StageCheck& c) {
  for (const char* name : {"Canvas_warpScene", "rr_Car", "VFX_kel_speedLine", "rr_endCheck"})
    c.require(name, "the warp ride needs it");
  c.forbid("rr_cModeLoader.0", "the warp ride has no course loader");
  c.forbid("eventScene", "the warp ride's clear must advance");
}

// An empty result means the mode is unknown, and check() then leaves out the tests that depend on
// it. Where a stage holds several "Gcont" elements, the last one counts.
std::optional<StageSettings> stageSettings(StageCheck& c) {
  const LayoutElement* g = c.last("Gcont");
  if (!g) {
    c.stageError("has no \"Gcont\" element: marbles, mode and clear count would carry over from the previous stage");
    return std::nullopt;
  }
  // A malformed "Gcont" is reported already; its values would only add false faults.
  return g->ok ? g->settings : std::nullopt;
}

// Where a course build puts the pieces of one drawn stage: world z = layout z
// + offset, for the pieces whose layout z lies in [lo, hi] (whatever the edge draw).
struct SliceSlot {
  float offset;
  float lo;
  float hi;
};

// The stage's own course, then two loaders' stretches of seven slices each:
// the first meets the stage's own course, and each stretch meets the next.
std::vector<SliceSlot> sliceSlots() {
  // Slot 0 is the stage's own course, which has no shift and no bounds because it is built whole.
  std::vector<SliceSlot> slots{{0.0f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()}};
  const int zones = static_cast<int>(std::size(course::kZones));
  for (int stretch = 1; stretch <= 2; ++stretch)
    for (int i = 0; i < zones; ++i) {
      // The bounds take in the lowest and the highest edge draw, so a slot covers each piece that
      // some draw could place. For i = 2 in the first stretch, place is 120 and shift 40: the
      // offset is 580 and the layout range runs from -10 + 160 - 60 = 90 to 30 + 160 = 190.
      const float place = course::kWindowSpacing * static_cast<float>(i);
      const float shift = course::kZoneShift * static_cast<float>(i);
      slots.push_back({LayoutChecker::kLoaderZ * static_cast<float>(stretch) + shift,
                       course::kEdgeLow + shift + place - course::kWindowLength, course::kEdgeHigh + shift + place});
    }
  return slots;
}

// The hazards of one stage as one slot places them.
struct PlacedSlice {
  // Borrowed from the RunReading the slice was made from, which must stay in place while the slice
  // is used.
  const LayoutReading* reading;
  int zone;
  // Index into sliceSlots(): 0 for the stage's own course, 1 to 7 for the first stretch, 8 to 14
  // for the second.
  size_t slot;
  std::vector<tube::HazardSpan> spans;
  // The z extent of all spans after the shift, which lets distant slices be ruled out without a
  // blockage test.
  float zMin;
  float zMax;
};

// A stage's reading for the seam check: played as a run, sliced into courses, or both.
struct RunReading {
  int zone;
  bool played;
  bool sliced;
  LayoutReading reading;
};

// Pieces are chosen by the layout z of their element, as a course build chooses them, and not by
// the reach of their span, so a span may stick out past the slot's bounds. A slot that receives no
// hazard yields nothing, since it cannot add to a blockage.
std::optional<PlacedSlice> placeSlice(const RunReading& run, size_t slot, const SliceSlot& s) {
  const LayoutReading& r = run.reading;
  // The extent starts inverted, so the first span taken sets both ends.
  PlacedSlice out{&r, run.zone, slot, {}, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (tube::HazardSpan span : hazardSpans(r.elements)) {
    const float z = r.elements[static_cast<size_t>(span.element)].position.z;
    if (z < s.lo || z > s.hi) continue;
    span.zMin += s.offset;
    span.zMax += s.offset;
    out.zMin = std::min(out.zMin, span.zMin);
    out.zMax = std::max(out.zMax, span.zMax);
    out.spans.push_back(span);
  }
  if (out.spans.empty()) return std::nullopt;
  return out;
}

// `spans` holds places in the reading's list, without the `split` added to them in the seam check.
std::string elementList(const LayoutReading& r, const std::vector<int>& spans) {
  std::string list;
  for (int i : spans) list += (list.empty() ? "" : ", ") + std::to_string(r.elements[static_cast<size_t>(i)].index);
  return list;
}

// Two slices that course builds may lay side by side must not close the tube
// together; each pair of stages is reported once, on the later slice's piece.
void checkSliceSeams(const std::vector<RunReading>& runs, std::vector<LayoutProblem>& out) {
  const std::vector<SliceSlot> slots = sliceSlots();
  std::vector<PlacedSlice> placed;
  for (const RunReading& r : runs) {
    // A stage that closes the tube by itself is reported as such, not once per neighbour.
    if (tube::firstBlockage(hazardSpans(r.reading.elements), tube::carArcDegrees())) continue;
    if (r.played)
      if (auto p = placeSlice(r, 0, slots[0])) placed.push_back(std::move(*p));
    if (r.sliced)
      for (size_t slot = 1; slot < slots.size(); ++slot)
        if (auto p = placeSlice(r, slot, slots[slot])) placed.push_back(std::move(*p));
  }

  // Slices whose extents lie more than two marble radii apart in z are taken not to act together
  // and are spared the blockage test.
  const float reach = 2.0f * tube::kMarbleRadius;
  const float needed = tube::carArcDegrees();
  const size_t zones = std::size(course::kZones);
  // Spans of the second slice are tagged from here on, so a blockage tells whose pieces close it.
  constexpr int split = 1 << 20;
  // Keyed by the earlier slice's stage, then the later one's, so the same two stages in the
  // opposite order form another pair.
  std::set<std::pair<std::string, std::string>> reported;
  for (const PlacedSlice& a : placed)
    for (const PlacedSlice& b : placed) {
      // The strict slot order makes `a` the earlier slice and visits a pair once. It also drops
      // two stages in the same slot, since a build fills a place from one stage.
      if (a.slot >= b.slot || a.zMax + reach < b.zMin || b.zMax + reach < a.zMin) continue;
      // One stretch draws each zone once.
      if (a.slot > 0 && (a.slot - 1) / zones == (b.slot - 1) / zones && a.zone == b.zone) continue;
      if (reported.count({a.reading->stageId, b.reading->stageId})) continue;
      std::vector<tube::HazardSpan> both = a.spans;
      for (tube::HazardSpan s : b.spans) {
        s.element += split;
        both.push_back(s);
      }
      const std::optional<tube::Blockage> block = tube::firstBlockage(both, needed);
      // A blockage made by one slice alone is no seam. Going on requires a piece of `a` at the
      // front and one of `b` at the back, so both lists below get at least one entry and
      // fromB.back() is valid.
      if (!block || block->elements.back() < split || block->elements.front() >= split) continue;
      std::vector<int> fromA, fromB;
      for (int e : block->elements) (e < split ? fromA : fromB).push_back(e < split ? e : e - split);
      const LayoutElement& piece = b.reading->elements[static_cast<size_t>(fromB.back())];
      // The blockage lies at a shifted z, and taking off the later slice's offset gives the place
      // to look for in that stage's own layout: 700 in slot 3, with offset 580, is reported as
      // 120.
      out.push_back({b.reading->stageId, piece.name, piece.index, "z",
                     "a course slice of elements " + elementList(*b.reading, fromB) + " can meet one of s" +
                         a.reading->stageId + " (elements " + elementList(*a.reading, fromA) + ") and " +
                         closedTube({block->z - slots[b.slot].offset, block->widestGap, {}}) + " in this layout"});
      reported.insert({a.reading->stageId, b.reading->stageId});
    }
}

}  // namespace

int LayoutCheckReport::errorCount() const {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const LayoutProblem& p) { return p.isError(); }));
}

// Whatever is not an error counts as a warning, so the two counts add up to the number of
// problems.
int LayoutCheckReport::warningCount() const { return static_cast<int>(problems.size()) - errorCount(); }

// Must name the same zones as course::kZones; a zone added there alone would be sliced in play but
// skip the slice checks here.
bool LayoutChecker::isSliceZone(int zone) {
  return zone == 1 || zone == 2 || zone == 3 || zone == 4 || zone == 6 || zone == 7 || zone == 9;
}

LayoutCheckReport LayoutChecker::check(const eng::XmlDocument& doc) const {
  LayoutCheckReport rep;
  auto& out = rep.problems;
  if (!doc.ok()) {
    out.push_back({"", "", 0, "", doc.error().message()});
    return rep;
  }
  const eng::XmlNode root = doc.root();
  if (root.name() != "objectPosi") {
    out.push_back({"", "", 0, "", "the root element must be \"objectPosi\", got \"" + std::string(root.name()) + "\""});
    return rep;
  }

  // Nodes that share an id are gathered and read together as one stage, the way a course build
  // reads the nodes it selects.
  std::map<StageId, std::vector<eng::XmlNode>> stages;
  std::map<long long, std::vector<eng::XmlNode>> bases;
  for (const eng::XmlNode& n : root.children()) {
    if (auto id = StageId::fromElementName(n.name()))
      stages[*id].push_back(n);
    else if (auto b = baseNumberFromElementName(n.name()))
      bases[*b].push_back(n);
    else
      out.push_back({"", "", 0, "", "top-level element \"" + std::string(n.name()) +
                                        "\" is neither a stage s{zone}-{number} nor a base s{number}"});
  }
  rep.stages = static_cast<int>(stages.size());
  rep.bases = static_cast<int>(bases.size());

  // Run for stages and bases alike: it adds to the element count, takes over the problems met
  // while reading, and warns of elements that build nothing.
  auto readAll = [&](const LayoutReading& r) {
    rep.elements += static_cast<int>(r.elements.size());
    out.insert(out.end(), r.problems.begin(), r.problems.end());
    for (const LayoutElement& e : r.elements)
      if (e.kind == ElementKind::none)
        out.push_back({r.stageId, e.name, e.index, "", "names no template or scene object: it builds nothing",
                       Severity::warning});
  };

  const bool runProfile = profile_ == LayoutProfile::run;
  // Filled by the stage loop and read by the base checks, so the stages must be gone through
  // first.
  std::set<int> runModes;
  // Keeps copies of the readings, because seams can be judged only once all stages are known.
  std::vector<RunReading> seams;
  for (const auto& [id, nodes] : stages) {
    const LayoutReading r = rules_.readElements(nodes, id.text(), LayoutPass::stage);
    readAll(r);
    bool played = false;
    StageCheck c(r, out);
    const std::optional<StageSettings> s = stageSettings(c);
    const bool warp = id.zone == 0 && id.number == 1;
    const bool tutorial = id.zone == 0 && id.number == 0;
    // Without usable settings the stage is not entered as played, though the slice and merge group
    // checks below still apply to it.
    if (s) {
      if (tutorial && s->mode != 0) c.stageError("the tutorial s0-0 must be mode 0, got " + std::to_string(s->mode));
      if (warp && s->mode != -1) c.stageError("the warp ride s0-1 must be mode -1, got " + std::to_string(s->mode));
      if (s->mode != 3) c.forbid("ms", "\"ms\" belongs only in mode-3 stages: elsewhere \"mss\" is never removed");
      if (s->mode == 11) {
        c.require("marble", "mode 11 has no base pass, so the arena places its own marble");
        c.require("ballTg", "mode 11 has no base pass, so the arena places its own launcher");
      }
      // The warp ride and the mode-11 arenas are exempt from the run rules, and their modes ask
      // for no run base.
      if (runProfile && !warp && s->mode != 11) {
        checkRun(c, id, *s);
        runModes.insert(s->mode);
        played = true;
      }
    }
    // Does not depend on `played`: a stage whose settings could not be read may still be cut into
    // courses.
    const bool sliced = runProfile && isSliceZone(id.zone) && id.number >= kFirstSlicedStage;
    if (played || sliced) seams.push_back({id.zone, played, sliced, r});
    if (warp) checkWarpRide(c);
    if (id.zone == kChallengeZone)
      c.require("eventScene", "without the marker a challenge clear wraps to zone 1 and stores difficulty 0");
    if (sliced) checkSliceTraps(c);
    checkMergeGroups(c);
  }
  checkSliceSeams(seams, out);

  for (const auto& [number, nodes] : bases) {
    const LayoutReading r = rules_.readElements(nodes, std::to_string(number), LayoutPass::base);
    readAll(r);
    if (!runProfile) continue;
    const std::string baseName = "s" + std::to_string(number);
    // Base 11001 is held to the run rules in any case, another base only if a mode found among the
    // runs names it.
    const bool runBase = number == 11001 || std::any_of(runModes.begin(), runModes.end(), [&](int m) {
                           const auto name = LayoutRules::baseElementName(m);
                           return name && *name == baseName;
                         });
    if (!runBase) continue;
    StageCheck c(r, out);
    c.require("MainCamera", "a run base sets the camera (yaw 0) for its runs");
    for (const LayoutElement& e : r.elements) {
      if (e.name != "MainCamera")
        c.elementError(e, "", "a run base holds only the \"MainCamera\"");
      else if (!yawIsZero(e.euler.y))
        c.elementError(e, "ry", "a run base camera must have yaw 0 (the input camera steers by it), got " +
                                    num(e.euler.y));
    }
  }
  // The digits after the leading "s" are the key in `bases`, so a base named "s11001" is looked up
  // as 11001. A mode without a base name asks for nothing.
  if (runProfile)
    for (int m : runModes)
      if (const auto name = LayoutRules::baseElementName(m); name && !bases.count(std::stoll(name->substr(1))))
        out.push_back({"", "", 0, "", "runs of mode " + std::to_string(m) + " have no base " + *name});

  // Tested by name because the numbering tests below would not notice a document with no zone 0 at
  // all: one starts at zone 1, the others walk the zones present. The third character tells the
  // two ids apart.
  for (const char* id : {"0-0", "0-1"})
    if (!stages.count(*StageId::fromElementName(std::string("s") + id)))
      out.push_back({id, "", 0, "", id[2] == '0' ? "the first stage must exist" : "the warp scene must exist"});

  std::map<int, std::vector<int>> zones;
  // The tests below need each zone's numbers in ascending order, which comes from the order of the
  // StageId keys.
  for (const auto& [id, nodes] : stages) zones[id.zone].push_back(id.number);
  // Counting the challenge zone here would make 999 the top and report the unused zones below it
  // as missing.
  int topZone = 0;
  for (const auto& [zone, numbers] : zones)
    if (zone != kChallengeZone) topZone = std::max(topZone, zone);
  for (int z = 1; z <= topZone; ++z)
    if (z != kForbiddenZone && !zones.count(z))
      out.push_back({"", "", 0, "", "zone " + std::to_string(z) + " is missing: zones must run from 1 without a gap"});
  if (zones.count(kForbiddenZone))
    out.push_back({"", "", 0, "", "zone 10 must not exist: zone 9 wraps to zone 1"});
  for (const auto& [zone, numbers] : zones) {
    const std::string z = std::to_string(zone);
    // Numbers 0, 1, 3 fail at i = 2, and stage 2 is named as missing. The loop stops there, since
    // the numbers after a gap are all out of step and would repeat the same fault.
    for (size_t i = 0; i < numbers.size(); ++i)
      if (numbers[i] != static_cast<int>(i)) {
        out.push_back({z + "-" + std::to_string(i), "", 0, "", "is missing: stage numbers of zone " + z +
                                                                   " must run from 0 without a gap"});
        break;
      }
    // A last stage of 11 leaves the clear sequence 10 to 10 to draw from, while 10 would leave 10
    // to 9, an empty range. Zone 0 is exempt.
    if (zone != 0 && numbers.back() < kMinLastStage)
      out.push_back({"", "", 0, "", "zone " + z + " ends at stage " + std::to_string(numbers.back()) +
                                        ": its last stage must be at least 11"});
    if (runProfile && isSliceZone(zone) && !std::count(numbers.begin(), numbers.end(), kSliceFallbackStage))
      out.push_back({z + "-15", "", 0, "", "is missing: every slice zone needs stage 15, the course loader's fallback"});
  }
  return rep;
}

}  // namespace game
