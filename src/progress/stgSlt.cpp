/*
 * Builds a scrolling column of numbered stage buttons and keeps active just the rows near the
 * viewport. Either start or mksts leads to the build, which fixes the row geometry, star values
 * and top stage that rows made later also follow. After that, update shows rows as they scroll
 * into view and fills in missing ones in batches, with makeEntry as the single place where a row
 * is instantiated. stgnmdp enables newly reached rows and moves the current stage to the marker,
 * while mksts puts stars on the current stage's row. Both check mkslt, which is set once the build
 * has run.
 */
#include "src/progress/stgSlt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/StoredRange.h"
#include "src/game/eventCon.h"
#include "src/progress/StarValue.h"

namespace game {
namespace {

constexpr int kStarStep = 5;
// World units: a scroll counts as finished when it is this close to its target, or when it moved
// no more than this since the previous frame.
constexpr float kArrived = 0.1f;
// Rows kept active before the viewport has been laid out once.
constexpr int kRowsBeforeLayout = 12;
// Entries made per frame beyond those in view; a list of a few hundred
// stages is made whole while it is built.
constexpr int kEntriesPerFrame = 256;

struct StarPlace {
  const char* name;
  eng::Vec2 at;
};
// Offsets from the row's top left corner, 28 units apart. The names double as child names, by
// which lightStars finds the stars again.
constexpr StarPlace kStarPlaces[] = {{"1", {114, -187}}, {"2", {142, -187}}, {"3", {170, -187}}};

const eng::Color kDim{1, 1, 1, stgSlt::kDimAlpha};
const eng::Color kLit{1, 1, 1, 1};

void setStarColour(eng::GameObject& e, const char* star, const eng::Color& c) {
  if (eng::GameObject* s = e.child(star))
    if (auto* img = s->getComponent<eng::Image>()) img->color = c;
}

// Without an eventCon the top is 0, so entry 0 alone counts as reached.
int topStage() {
  const eventCon* ec = eventCon::instance();
  return ec ? ec->stgnTop : 0;
}

void setInteractable(eng::GameObject& e, bool on) {
  if (auto* b = e.getComponent<eng::Button>()) b->interactable = on;
}

// Copies of a shown template would start shown; the list shows its own rows.
class HiddenWhileCopying {
public:
  // A template that is already inactive is not recorded, so the destructor reactivates nothing
  // that this guard did not hide itself.
  explicit HiddenWhileCopying(eng::GameObject* original)
      : shown_(original && original->activeSelf() ? original : nullptr) {
    if (shown_) shown_->setActive(false);
  }
  ~HiddenWhileCopying() {
    if (shown_) shown_->setActive(true);
  }
  // A copied guard would show the template again as soon as the first of the two was destroyed, in
  // the middle of the copying.
  HiddenWhileCopying(const HiddenWhileCopying&) = delete;
  HiddenWhileCopying& operator=(const HiddenWhileCopying&) = delete;

private:
  eng::GameObject* shown_;
};

}  // namespace

void stgSlt::start() {
  if (const Gcont* gc = Gcont::instance()) allstg = gc->allstgN;
  firstStart();
}

// Picks the build once: nothing if the list exists, the quiet build if mksts asked first,
// otherwise the granting build.
void stgSlt::firstStart() {
  if (mkslt) return;
  if (fstmkslt) {
    mkSnum2();
    return;
  }
  startRoutine("mkSnum", mkSnum());
}

void stgSlt::makeEntries(StarRule rule) {
  if (!pref) {
    eng::log::error("stgSlt: '{}' has no entry template (pref)", gameObject().name());
    return;
  }
  rows_.count = std::max(allstg, 0);
  rows_.pitch = rowPitch;
  rows_.topPad = topPad;
  // Rows hang from the content's top; set once on the template, every copy inherits it.
  if (auto* rt = pref->getComponent<eng::RectTransform>()) {
    rows_.rowHeight = rt->sizeDelta.y;
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
  }
  if (auto* rt = gameObject().getComponent<eng::RectTransform>()) rt->sizeDelta.y = rows_.contentHeight();

  eng::SettingsStore& st = eng::playerPrefs();
  builtRule_ = rule;
  builtTop_ = topStage();
  // No index is at or below -1, so until stgnmdpp raises this, the top stage at the build alone
  // decides which buttons can be pressed.
  enabledTop_ = -1;
  nextMissing_ = 0;
  entries_.assign(static_cast<size_t>(rows_.count), {});
  made_.assign(static_cast<size_t>(rows_.count), false);
  // One slot per fifth stage, with slot 0 left at 0: 101 rows give 21 slots, and stage 100 uses
  // slot 20.
  starValues_.assign(static_cast<size_t>(rows_.count / kStarStep + 1), 0);
  for (int i = kStarStep; i < rows_.count; i += kStarStep) {
    // Until kCalcuStar is set, each fifth stage below the top earns one star: with a top of 12,
    // stages 5 and 10 are granted; with a top of 10, just stage 5. The grant comes before
    // starValue is asked, so this build can already show it.
    if (rule == StarRule::granting && st.getInt(prefs::kCalcuStar) == 0 && i < builtTop_) {
      st.setInt(prefs::kStars, saturatingAdd(st.getInt(prefs::kStars), 1));
      st.setInt(prefs::stars(i), 1);
    }
    const int value = starValue(i);
    starValues_[static_cast<size_t>(i / kStarStep)] = static_cast<signed char>(value >= 1 && value <= 3 ? value : 0);
  }
  shown_ = {};
  showRowsInView();
  makeMissing(kEntriesPerFrame);
}

// Callers hide pref first, so the copy starts inactive and showRowsInView decides when it appears.
// The row follows the top and rule of the build, not the present ones, whichever frame it is made
// in.
eng::GameObject* stgSlt::makeEntry(int i) {
  eng::GameObject* e = eng::instantiate(*pref, &transform());
  const std::string number = std::to_string(i);
  e->setName(number);
  if (auto* t = e->getComponentInChildren<eng::Text>(true)) t->text = number;
  if (auto* rt = e->getComponent<eng::RectTransform>()) rt->anchoredPosition = {0, -rows_.rowTop(i)};
  if (i == rows_.count - 1) numb = e;
  if (i != 0 && i % kStarStep == 0) {
    if (i <= builtTop_) addStarRow(*e, builtRule_);
    lightStars(*e, starValues_[static_cast<size_t>(i / kStarStep)], builtRule_);
  }
  if (i > builtTop_) setInteractable(*e, false);
  // Must follow the line above: a list built at top 7 and raised to 9 by stgnmdpp first disables a
  // late row 9, then enables it here.
  if (i <= enabledTop_) setInteractable(*e, true);
  entries_[static_cast<size_t>(i)] = e;
  made_[static_cast<size_t>(i)] = true;
  return e;
}

void stgSlt::makeMissing(int budget) {
  if (!pref || nextMissing_ >= rows_.count) return;
  const HiddenWhileCopying hidden(pref.get());
  for (; budget > 0 && nextMissing_ < rows_.count; ++nextMissing_) {
    // Rows already made for the viewport cost no budget. With 600 rows and 12 of them made, the
    // build adds 256 more and the next two updates add 256 and 76.
    if (made_[static_cast<size_t>(nextMissing_)]) continue;
    makeEntry(nextMissing_);
    --budget;
  }
}

void stgSlt::addStarRow(eng::GameObject& e, StarRule rule) {
  if (!stars) return;
  for (const StarPlace& p : kStarPlaces) {
    eng::GameObject* s = eng::instantiate(*stars, &e.transform());
    s->setName(p.name);
    if (auto* rt = s->getComponent<eng::RectTransform>()) {
      rt->anchorMin = rt->anchorMax = {0, 1};
      rt->anchoredPosition = p.at;
    }
    // Only the granting build dims the first star; the others keep the
    // template's own colour on it.
    if (rule == StarRule::granting || std::string_view(p.name) != "1")
      if (auto* img = s->getComponent<eng::Image>()) img->color = kDim;
    s->setActive(true);
  }
}

void stgSlt::lightStars(eng::GameObject& e, int value, StarRule rule) {
  // The quiet builds leave a single star as the template shows it.
  const int lit = (value == 1 && rule == StarRule::quiet) ? 0 : (value >= 1 && value <= 3 ? value : 0);
  for (int k = 0; k < lit; ++k) setStarColour(e, kStarPlaces[k].name, kLit);
}

eng::Routine stgSlt::mkSnum() {
  makeEntries(StarRule::granting);
  // Set right after the granting build and before the first wait, so a later build cannot grant
  // the same stars again.
  eng::playerPrefs().setInt(prefs::kCalcuStar, 1);
  mkslt = true;
  co_await eng::waitEndOfFrame();
  const eventCon* ec = eventCon::instance();
  if (!ec || ec->stgn == 0) co_return;
  // The scroll view may hold the list back at its ends; then it stays there.
  float before = NAN;
  // Each pass aims again from the current position, then checks a frame later where the list ended
  // up. Because before starts as NAN, and comparisons with it are false, the first pass can end by
  // reaching the target but not by standing still.
  while (scrollStep()) {
    co_await eng::waitEndOfFrame();
    const float y = transform().position().y;
    if (std::abs(y - poo.y) <= kArrived || std::abs(y - before) <= kArrived) co_return;
    before = y;
  }
}

void stgSlt::mkSnum2() {
  makeEntries(StarRule::quiet);
  mkslt = true;
  fstmkslt = false;
}

void stgSlt::stgnmdp() { startRoutine("stgnmdpp", stgnmdpp()); }

eng::Routine stgSlt::stgnmdpp() {
  co_await eng::waitEndOfFrame();
  if (!mkslt) co_return;
  const int top = topStage();
  // Rows not made yet are skipped by the loop below; makeEntry reads enabledTop_ and enables them
  // when their turn comes. The max keeps the mark from going down.
  enabledTop_ = std::max(enabledTop_, top);
  for (int i = 0; i <= top && i < static_cast<int>(entries_.size()); ++i)
    if (entries_[static_cast<size_t>(i)]) setInteractable(*entries_[static_cast<size_t>(i)], true);
  scrollStep();
}

void stgSlt::mksts() {
  // Before the build there is no row to decorate. The quiet build reads the star values itself, so
  // nothing more is needed after it.
  if (!mkslt) {
    fstmkslt = true;
    firstStart();
    return;
  }
  const eventCon* ec = eventCon::instance();
  if (!ec) return;
  eng::GameObject* e = entry(ec->stgn);
  if (!e) return;
  addStarRow(*e, StarRule::quiet);
  // The value is asked for afresh, because starValues_ still holds what was read at the build.
  lightStars(*e, starValue(ec->stgn), StarRule::quiet);
}

eng::GameObject* stgSlt::entry(int stage) {
  if (stage < 0 || stage >= static_cast<int>(entries_.size())) return nullptr;
  // made_ decides rather than the reference, so a row is instantiated at most once per build.
  if (!made_[static_cast<size_t>(stage)] && pref) {
    const HiddenWhileCopying hidden(pref.get());
    makeEntry(stage);
  }
  return entries_[static_cast<size_t>(stage)].get();
}

// Takes the position as the content's mid height: at y 100, scale 0.5 and height 2000 the top lies
// at 600.
float stgSlt::contentTopWorldY() const {
  return transform().position().y + transform().lossyScale().y * rows_.contentHeight() / 2;
}

bool stgSlt::scrollStep() {
  const eventCon* ec = eventCon::instance();
  eng::GameObject* marker = eng::find("mdpo");
  if (!ec || !marker || !entry(ec->stgn)) return false;
  // The height is worked out from the row geometry, not from the entry's transform. With the
  // marker at 300 and the row at -120, the whole list moves up by 420.
  const float entryY = rows_.rowCentreWorldY(ec->stgn, contentTopWorldY(), transform().lossyScale().y);
  po = {0, marker->transform().position().y - entryY, 0};
  poo = transform().position() + po;
  transform().setPosition(poo);
  showRowsInView();
  return true;
}

void stgSlt::update() {
  showRowsInView();
  makeMissing(kEntriesPerFrame);
}

void stgSlt::showRowsInView() {
  if (entries_.empty()) return;
  RowSpan want{0, std::min(kRowsBeforeLayout, static_cast<int>(entries_.size())) - 1};
  const eng::Transform* parent = transform().parent();
  const eng::ScrollRect* scroll = parent ? parent->gameObject().getComponent<eng::ScrollRect>() : nullptr;
  const eng::RectTransform* view = scroll ? (scroll->viewport ? scroll->viewport.get()
                                                              : scroll->gameObject().getComponent<eng::RectTransform>())
                                          : nullptr;
  if (view && view->rectSize().y > 0) {
    const float unit = transform().lossyScale().y;
    const float half = view->transform().lossyScale().y * view->rectSize().y / 2;
    const float centre = view->transform().position().y;
    // A viewport's worth above and below: a drag or a wheel step never
    // uncovers a row that is not there yet.
    want = rowsInView(rows_, contentTopWorldY(), unit, centre - half, centre + half, 2 * half);
  }
  if (want.first == shown_.first && want.last == shown_.last) return;
  // Only the difference is touched: going from rows 3 to 9 to rows 5 to 11 hides 3 and 4 and shows
  // 10 and 11.
  for (int i = shown_.first; i <= shown_.last; ++i)
    if (!want.contains(i) && entries_[static_cast<size_t>(i)]) entries_[static_cast<size_t>(i)]->setActive(false);
  // The template is hidden at the first row that must be copied and stays hidden until the
  // function returns, so plain scrolling over existing rows never toggles it.
  std::optional<HiddenWhileCopying> hidden;
  for (int i = want.first; i <= want.last; ++i) {
    if (shown_.contains(i)) continue;
    if (!made_[static_cast<size_t>(i)] && pref) {
      if (!hidden) hidden.emplace(pref.get());
      makeEntry(i);
    }
    if (eng::GameObject* e = entries_[static_cast<size_t>(i)].get()) e->setActive(true);
  }
  shown_ = want;
}

void stgSlt::reflect(eng::TypeBuilder<stgSlt>& b) {
  b.field("pref", &stgSlt::pref)
      .field("allstg", &stgSlt::allstg)
      .field("numb", &stgSlt::numb)
      .field("stars", &stgSlt::stars)
      .field("mkslt", &stgSlt::mkslt)
      .field("po", &stgSlt::po)
      .field("poo", &stgSlt::poo)
      .field("fstmkslt", &stgSlt::fstmkslt)
      .field("rowPitch", &stgSlt::rowPitch)
      .field("topPad", &stgSlt::topPad)
      .method("mkSnum", &stgSlt::mkSnum)
      .method("mkSnum2", &stgSlt::mkSnum2)
      .method("stgnmdp", &stgSlt::stgnmdp)
      .method("stgnmdpp", &stgSlt::stgnmdpp)
      .method("mksts", &stgSlt::mksts);
}

}  // namespace game
