/*
 * Builds the game's table of component types: one function fills in the skin icons, then asks the
 * engine's type registry for each component class by name. The results of the get calls are
 * dropped, so only their side effect matters. The component classes describe themselves in a
 * static reflect function, which lists fields and methods under plain strings. Code elsewhere,
 * such as scene::call, reaches methods through those strings, so a class has to pass through here
 * before anything can look it up by name.
 */
#include "src/registry.h"

#include "engine/core/Reflection.h"
#include "src/ads/AdButtonCheck.h"
#include "src/ads/AdManager.h"
#include "src/ads/spawnPosiSel.h"
#include "src/audio/animaSound.h"
#include "src/audio/audioCl.h"
#include "src/audio/audioSlider.h"
#include "src/audio/bgcChan.h"
#include "src/audio/bgm.h"
#include "src/audio/buttonSoundOx.h"
#include "src/boss/boss.h"
#include "src/boss/buildUp_boss.h"
#include "src/boss/buildUp_magma_upper.h"
#include "src/boss/buildUp_omega_elevator.h"
#include "src/boss/droppedCoin.h"
#include "src/boss/hpBar.h"
#include "src/boss/set_button.h"
#include "src/boss/weapon.h"
#include "src/camera/buildUp_cmFollowCam_omgBoss.h"
#include "src/camera/camChange.h"
#include "src/camera/camEft.h"
#include "src/camera/camFollow.h"
#include "src/camera/camShake.h"
#include "src/camera/zoneCam.h"
#include "src/economy/SkinIcons.h"
#include "src/economy/buttonMbChan.h"
#include "src/economy/fstPopCoin.h"
#include "src/economy/iapBojoCoinMb.h"
#include "src/economy/iapOnoff.h"
#include "src/economy/itemNIapCont.h"
#include "src/economy/mbButtons.h"
#include "src/economy/uiMaker.h"
#include "src/game/Gcont.h"
#include "src/game/aySure.h"
#include "src/game/backArrow.h"
#include "src/game/clearData.h"
#include "src/game/eventCon.h"
#include "src/game/loadScene.h"
#include "src/game/profileSwitch.h"
#include "src/game/reStart.h"
#include "src/game/restePpf.h"
#include "src/game/stageNum.h"
#include "src/game/startBt.h"
#include "src/game/titleEvt.h"
#include "src/game/version.h"
#include "src/game/yesOno.h"
#include "src/marble/BallTg.h"
#include "src/marble/ScorePopup.h"
#include "src/marble/balls.h"
#include "src/marble/camTouchCon.h"
#include "src/marble/connectCamTouchCon.h"
#include "src/marble/featherRb.h"
#include "src/marble/grudchk.h"
#include "src/marble/holeCheck.h"
#include "src/marble/mbContainer.h"
#include "src/marble/nodragcoin.h"
#include "src/marble/oinks.h"
#include "src/marble/padMarkers.h"
#include "src/marble/velocitySound.h"
#include "src/objects/AutoCollTrigActivator.h"
#include "src/objects/AutoMoveAndRotate.h"
#include "src/objects/AutoMoveAndRotateUpdt.h"
#include "src/objects/Changer_kel.h"
#include "src/objects/CollidingParticles.h"
#include "src/objects/Destroyer_sky.h"
#include "src/objects/Kel_mover.h"
#include "src/objects/RandomRotaInstt.h"
#include "src/objects/Rr_Car.h"
#include "src/objects/SnakeMovement.h"
#include "src/objects/TimeStopper.h"
#include "src/objects/activator.h"
#include "src/objects/activator_new.h"
#include "src/objects/attacher.h"
#include "src/objects/boolDel.h"
#include "src/objects/bumper.h"
#include "src/objects/changeMaterialCol.h"
#include "src/objects/glassBl.h"
#include "src/objects/planeBg.h"
#include "src/objects/portal.h"
#include "src/objects/rr_cylinderMatChan.h"
#include "src/objects/rr_randomSttAni.h"
#include "src/objects/rr_waveSttAni.h"
#include "src/objects/rustle.h"
#include "src/objects/snakeFollower.h"
#include "src/objects/snow.h"
#include "src/objects/speedLine.h"
#include "src/objects/swap.h"
#include "src/objects/tChanger.h"
#include "src/objects/tStoperOnenable.h"
#include "src/objects/vfxCon.h"
#include "src/progress/Canvas_warpScene.h"
#include "src/progress/Destroyer_tutor.h"
#include "src/progress/areaWarp.h"
#include "src/progress/diffic.h"
#include "src/progress/lockTutorBt.h"
#include "src/progress/lockBt_zoneSlt.h"
#include "src/progress/lockbt.h"
#include "src/progress/starN.h"
#include "src/progress/stgSlt.h"
#include "src/progress/stgsel.h"
#include "src/progress/tutor.h"
#include "src/progress/tutorNextButton.h"
#include "src/progress/warpLvBt.h"
#include "src/progress/zoneSltBt.h"
#include "src/services/SharingBtNew.h"
#include "src/services/_button_leaderBoardNLogin.h"
#include "src/services/aysRateme.h"
#include "src/services/bestGpgs_sky.h"
#include "src/services/buttonUrlFcm.h"
#include "src/services/buttonX.h"
#include "src/services/myAdBt.h"
#include "src/services/openFcmNotice.h"
#include "src/stage/CourseSweeper.h"
#include "src/stage/rr_cModeLoader.h"
#include "src/stage/rr_elecWallLoader.h"
#include "src/ui/I18NText.h"
#include "src/ui/buttonUrl.h"
#include "src/ui/close.h"
#include "src/ui/fieldUiButton.h"
#include "src/ui/i18nDefKeygapBack.h"
#include "src/ui/kel_fader.h"
#include "src/ui/moveUi.h"
#include "src/ui/touchBl.h"

namespace game {
// Adding a component takes two edits here: its header among the includes, because the template
// needs the complete class, and one get line in this body. The template is instantiated per type,
// so registering one class does nothing for another with a similar name. Call this before loading
// a scene, since the scene refers to the skin icons by name. The calls are independent: no line
// uses the result of an earlier one.
void registerGameTypes() {
  // Skin icons load by name from the scene, so they are there before it loads.
  installSkinIcons();
  // The list runs roughly by source folder, which makes a gap easier to spot when it is compared
  // with the includes. This first group mixes the game and ads folders.
  eng::TypeRegistry::get<eventCon>();
  eng::TypeRegistry::get<Gcont>();
  eng::TypeRegistry::get<AdManager>();
  eng::TypeRegistry::get<AdButtonCheck>();
  eng::TypeRegistry::get<spawnPosiSel>();
  // The services folder starts here. This class lists press for calls by name but not onMouseUp,
  // which the engine reaches as a virtual override.
  eng::TypeRegistry::get<_button_leaderBoardNLogin>();
  // Reached by string from two places: Gcont::achieverr calls "achiever" and the leaderboard
  // button calls "reggpgs", each with a JSON array holding one string for the one parameter. The
  // compiler does not check these names, so renaming a method means changing its reflect entry and
  // those callers together.
  eng::TypeRegistry::get<bestGpgs_sky>();
  // Exposes one clip field and the click method, buttonXclick, which is where a close button's
  // work is done.
  eng::TypeRegistry::get<buttonX>();
  eng::TypeRegistry::get<myAdBt>();
  eng::TypeRegistry::get<openFcmNotice>();
  // Both of its fields are reflected, so the link and the close-when-empty choice can be set by
  // name on each button.
  eng::TypeRegistry::get<buttonUrlFcm>();
  // Reflects a field but no method: its work hangs on the engine's onEnable call, not on a call by
  // name.
  eng::TypeRegistry::get<aysRateme>();
  // Here the reflected names and the C++ names part ways: "start" in the table means share(), not
  // the start() override. buttonX also calls "sShotx" on this class by string.
  eng::TypeRegistry::get<SharingBtNew>();
  // Camera folder types, followed by three from the game folder.
  eng::TypeRegistry::get<camChange>();
  eng::TypeRegistry::get<camShake>();
  eng::TypeRegistry::get<camFollow>();
  eng::TypeRegistry::get<zoneCam>();
  eng::TypeRegistry::get<camEft>();
  eng::TypeRegistry::get<stageNum>();
  eng::TypeRegistry::get<startBt>();
  eng::TypeRegistry::get<reStart>();
  // Marble folder types, down to ScorePopup.
  eng::TypeRegistry::get<balls>();
  eng::TypeRegistry::get<BallTg>();
  eng::TypeRegistry::get<mbContainer>();
  eng::TypeRegistry::get<holeCheck>();
  eng::TypeRegistry::get<grudchk>();
  eng::TypeRegistry::get<featherRb>();
  eng::TypeRegistry::get<velocitySound>();
  eng::TypeRegistry::get<camTouchCon>();
  eng::TypeRegistry::get<connectCamTouchCon>();
  eng::TypeRegistry::get<nodragcoin>();
  eng::TypeRegistry::get<oinks>();
  // inputCamera and moveBall have no header of their own name among the includes; they arrive
  // through one of the other headers, so removing an include that looks unneeded can break these
  // two lines.
  eng::TypeRegistry::get<inputCamera>();
  eng::TypeRegistry::get<moveBall>();
  eng::TypeRegistry::get<ScorePopup>();
  // Back to the game folder, down to profileSwitch.
  eng::TypeRegistry::get<aySure>();
  eng::TypeRegistry::get<yesOno>();
  eng::TypeRegistry::get<backArrow>();
  eng::TypeRegistry::get<titleEvt>();
  eng::TypeRegistry::get<loadScene>();
  eng::TypeRegistry::get<version>();
  eng::TypeRegistry::get<restePpf>();
  eng::TypeRegistry::get<clearData>();
  eng::TypeRegistry::get<profileSwitch>();
  // User interface types, down to buttonUrl. That class and buttonUrlFcm are separate types from
  // separate headers.
  eng::TypeRegistry::get<I18NText>();
  eng::TypeRegistry::get<i18nDefKeygapBack>();
  eng::TypeRegistry::get<moveUi>();
  // The bare name finds the class because lookup starts in namespace game, which hides a global
  // function such as the POSIX close. Moving this body out of the namespace would need qualified
  // names.
  eng::TypeRegistry::get<close>();
  eng::TypeRegistry::get<touchBl>();
  eng::TypeRegistry::get<fieldUiButton>();
  eng::TypeRegistry::get<kel_fader>();
  eng::TypeRegistry::get<buttonUrl>();
  // Types of the objects folder, the longest run in the list, down to Destroyer_sky.
  eng::TypeRegistry::get<TimeStopper>();
  eng::TypeRegistry::get<tStoperOnenable>();
  eng::TypeRegistry::get<tChanger>();
  eng::TypeRegistry::get<AutoMoveAndRotate>();
  eng::TypeRegistry::get<AutoMoveAndRotateUpdt>();
  eng::TypeRegistry::get<Rr_Car>();
  eng::TypeRegistry::get<Kel_mover>();
  eng::TypeRegistry::get<Changer_kel>();
  eng::TypeRegistry::get<speedLine>();
  eng::TypeRegistry::get<rr_cylinderMatChan>();
  // This is the class in namespace game. std::swap is not considered, as std is not searched for
  // an unqualified template argument.
  eng::TypeRegistry::get<swap>();
  eng::TypeRegistry::get<rr_waveSttAni>();
  eng::TypeRegistry::get<rr_randomSttAni>();
  eng::TypeRegistry::get<SnakeMovement>();
  eng::TypeRegistry::get<snakeFollower>();
  eng::TypeRegistry::get<AutoCollTrigActivator>();
  eng::TypeRegistry::get<portal>();
  eng::TypeRegistry::get<bumper>();
  eng::TypeRegistry::get<glassBl>();
  // activator and activator_new are two classes with a header each, so both lines are needed.
  eng::TypeRegistry::get<activator>();
  eng::TypeRegistry::get<activator_new>();
  eng::TypeRegistry::get<RandomRotaInstt>();
  eng::TypeRegistry::get<boolDel>();
  eng::TypeRegistry::get<attacher>();
  eng::TypeRegistry::get<rustle>();
  eng::TypeRegistry::get<snow>();
  eng::TypeRegistry::get<planeBg>();
  eng::TypeRegistry::get<changeMaterialCol>();
  eng::TypeRegistry::get<CollidingParticles>();
  eng::TypeRegistry::get<vfxCon>();
  eng::TypeRegistry::get<Destroyer_sky>();
  // Tutorial types from the progress folder; the rest of that folder follows after the economy
  // types.
  eng::TypeRegistry::get<tutor>();
  eng::TypeRegistry::get<tutorNextButton>();
  eng::TypeRegistry::get<lockTutorBt>();
  eng::TypeRegistry::get<Destroyer_tutor>();
  // Economy folder types, down to fstPopCoin.
  eng::TypeRegistry::get<mbButtons>();
  eng::TypeRegistry::get<buttonMbChan>();
  eng::TypeRegistry::get<iapBojoCoinMb>();
  eng::TypeRegistry::get<uiMaker>();
  eng::TypeRegistry::get<itemNIapCont>();
  eng::TypeRegistry::get<iapOnoff>();
  eng::TypeRegistry::get<fstPopCoin>();
  // stgSlt and stgsel differ by more than letter case and come from two headers; neither line
  // stands in for the other.
  eng::TypeRegistry::get<stgSlt>();
  eng::TypeRegistry::get<stgsel>();
  eng::TypeRegistry::get<starN>();
  // The rest of the progress group runs down to areaWarp. lockBt_zoneSlt and lockbt below are
  // again two distinct classes.
  eng::TypeRegistry::get<zoneSltBt>();
  eng::TypeRegistry::get<lockBt_zoneSlt>();
  eng::TypeRegistry::get<lockbt>();
  eng::TypeRegistry::get<warpLvBt>();
  eng::TypeRegistry::get<Canvas_warpScene>();
  eng::TypeRegistry::get<diffic>();
  eng::TypeRegistry::get<areaWarp>();
  // Stage folder types, then the audio folder from bgm to animaSound.
  eng::TypeRegistry::get<rr_cModeLoader>();
  eng::TypeRegistry::get<CourseSweeper>();
  eng::TypeRegistry::get<rr_elecWallLoader>();
  eng::TypeRegistry::get<bgm>();
  eng::TypeRegistry::get<bgcChan>();
  eng::TypeRegistry::get<audioCl>();
  eng::TypeRegistry::get<audioSlider>();
  eng::TypeRegistry::get<buttonSoundOx>();
  eng::TypeRegistry::get<animaSound>();
  // Boss folder types, down to buildUp_omega_elevator.
  eng::TypeRegistry::get<hpBar>();
  eng::TypeRegistry::get<boss>();
  eng::TypeRegistry::get<weapon>();
  eng::TypeRegistry::get<set_button>();
  eng::TypeRegistry::get<buildUp_boss>();
  eng::TypeRegistry::get<buildUp_magma_upper>();
  eng::TypeRegistry::get<droppedCoin>();
  eng::TypeRegistry::get<buildUp_omega_elevator>();
  // Its header lies in the camera folder, but it is listed beside the boss types.
  eng::TypeRegistry::get<buildUp_cmFollowCam_omgBoss>();
}
}  // namespace game
