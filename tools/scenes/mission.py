"""The mission's screen: counters, game buttons, controls with the weapons and health bars,
banners, the end and pause dialogs, and their sounds; and the mission controller that drives
them."""

from collections import namedtuple

from . import hud, layout, replays, values
from .builder import SceneObject, call, component_ref, ref
from .hud import BANNER, CAR_FIRE, END_DIALOG, FIRE, FORM_ICON, HEALTH_BAR, MINIMAP, PAUSE, ROCKET
from .layout import BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, TOP, box, button_row
from .widgets import button, dialog, label, overlay, panel, picture, sound, thumb_hold_button

GAMEPLAY = "GameplayScript"
MANAGER = "SceneManagerG"
LAUNCHER = "ProjectileLauncher"
Mission = namedtuple("Mission", "ui sounds level_text minimap car_health robo_health "
                                "rocket_button car_controls robo_controls revive")



def _fire_button(ids, name, manager, launcher, relay, rect):
    """Held fire through the level's relay, which refuses to start once the level is over."""
    gun = component_ref(launcher, LAUNCHER)
    return thumb_hold_button(ids, name, "icon_gun",
                             [call(manager, MANAGER, f"FireDown{relay}", gun)],
                             [call(manager, MANAGER, f"FireUp{relay}", gun)], rect=rect)


def _rocket_button(ids, manager, rocket_launcher):
    """The robot's rocket attack, and the press and release of its launcher."""
    rocket = thumb_hold_button(ids, "RocketButton", "icon_rocket",
                               [call(manager, MANAGER, "RocketFireDown")], [], rect=ROCKET)
    rocket.add("RoboEventScript", MyRocketHandler=ref(rocket_launcher))
    # The launcher is pressed through the button's own object, made just above.
    button = rocket.component("UIButton")
    button["onPress"].append(call(rocket, "RoboEventScript", "FireDownRocket"))
    button["onRelease"].append(call(rocket, "RoboEventScript", "FireupRocket"))
    return rocket


def _revive(ids):
    """The revive offer of the fail dialog: a watched video puts the car back at the last
    checkpoint and the level goes on; left untouched, the offer lapses and the loss stands."""
    holder = SceneObject(ids, "Revive")
    offer = button(ids, "ReviveButton", "Revive: watch a video",
                   call(holder, "CompleteFailScript", "VideoButtonClicked"),
                   rect=box(TOP, 0, 162, 460, 116), text_size=layout.BODY_TEXT)
    # The caption over the time left, which runs along the button's foot.
    offer.children[0].component("UIRect")["offsets"] = [8, 4, -8, -40]
    bar = picture(ids, "TimeLeftBar", "health_bar", rect=box(BOTTOM_LEFT, 24, -14, 330, 20))
    seconds = label(ids, "TimeLeftText", "", rect=box(BOTTOM_RIGHT, -20, -4, 80, 40),
                    size=layout.SMALL_TEXT)
    offer.adopt(bar, seconds)
    offer.add("SceneEvent", when="enable", delay=values.REVIVE_OFFER_SECONDS,
              bindings=[call(holder, "GameOverScript", "EventCall")])
    offer.add("OfferCountdown", seconds=values.REVIVE_OFFER_SECONDS, Text=ref(seconds),
              Bar=ref(bar))
    holder.add("CompleteFailScript", reviveButton=offer.id).add("GameOverScript")
    return holder, offer


def build(ids, gameplay, manager, player, objective_dialog, robocar_controls, *,
          pause_extras=()):
    """Adds the mission controller to GAMEPLAY and returns the screen it drives, with
    ROBOCAR_CONTROLS in the control groups of the car and the robot; the pause dialog also
    carries the buttons of PAUSE_EXTRAS."""

    def gameplay_button(name, caption, operation, rect, **options):
        return button(ids, name, caption, call(gameplay, GAMEPLAY, operation), rect=rect,
                      **options)

    def leave_buttons(restart, home):
        return (gameplay_button("RestartButton", "Restart", "RestartBtnClicked", restart),
                gameplay_button("HomeButton", "Home", "HomeBtnClicked", home))

    level_text = label(ids, "LevelText", "", rect=hud.LEVEL_TEXT, align="left")
    kill_text = label(ids, "KillText", "", rect=hud.KILL_TEXT,
                      size=layout.HEADING_TEXT)
    time_text = label(ids, "TimeText", "", rect=hud.TIME_TEXT)
    minimap = panel(ids, "Minimap", rect=MINIMAP).add("MinimapOverlay",
                                                      followedPlayer=player.car.id)
    pause = gameplay_button("PauseButton", "Pause", "PauseBtnClicked", PAUSE,
                            text_size=layout.SMALL_TEXT)
    car_fire = _fire_button(ids, "FireButton", manager, player.car_gun, "", CAR_FIRE)
    robo_fire = _fire_button(ids, "FireButton", manager, player.robo_gun, "1", FIRE)
    rocket = _rocket_button(ids, manager, player.robo_rocket)
    # Each form has a health of its own: its icon beside its bar says whose it is.
    car_health = picture(ids, "HealthBar", "health_bar", rect=HEALTH_BAR)
    robo_health = picture(ids, "HealthBar", "health_bar", rect=HEALTH_BAR)
    car_icon = picture(ids, "FormIcon", "icon_car", rect=FORM_ICON)
    robo_icon = picture(ids, "FormIcon", "icon_robot", rect=FORM_ICON)
    # One form's controls show at a time.
    car_controls = panel(ids, "CarControls", car_fire, car_icon, car_health,
                         *robocar_controls.car, alternative=True)
    robo_controls = panel(ids, "RoboControls", robo_fire, rocket, robo_icon, robo_health,
                          *robocar_controls.robo, active=False, alternative=True)
    fail_banner = picture(ids, "failImg", "banner_level_failed", enabled=False, rect=BANNER)
    complete_banner = picture(ids, "completeImg", "banner_level_complete", enabled=False,
                              rect=BANNER)
    please_wait = overlay(ids, "PleaseWait", "dim",
                          label(ids, "Message", "Please wait...", rect=box(CENTRE, 0, 0, 600, 80),
                                size=layout.HEADING_TEXT))

    reward_text = label(ids, "RewardText", "Watch a video to see your reward",
                        rect=box(TOP, 0, 110, 680, 40))
    double_up = picture(ids, "DoubleUp", "double_reward", rect=box(TOP, 0, 160, 200, 80))
    next_place, restart, home = button_row(3)
    watch_complete, watch_fail = replays.watch_buttons()
    complete = dialog(ids, "GameCompleteDialog", "Level complete!", reward_text, double_up,
                      watch_complete,
                      gameplay_button("NextButton", "Next", "NextBtnClicked", next_place),
                      *leave_buttons(restart, home),
                      gameplay_button("VideoButton", "Watch a video", "VideoButtonClicked",
                                      box(TOP, 0, 250, 380, 84)),
                      rect=END_DIALOG, message_rect=box(TOP, 0, 30, 680, 70))
    revive, revive_offer = _revive(ids)
    fail = dialog(ids, "GameFailDialog", "Level failed!", revive_offer, watch_fail,
                  *leave_buttons(*button_row(2)))
    resume, restart, home = button_row(3)
    pause_dialog = dialog(ids, "PauseDialog", "Paused",
                          gameplay_button("ResumeButton", "Resume", "resumeBtnClicked", resume),
                          *leave_buttons(restart, home), *pause_extras)

    gameplay.add(
        GAMEPLAY,
        GameButtons=[pause.id, car_fire.id, robo_fire.id, rocket.id,
                     *(c.id for c in robocar_controls.buttons)],
        CarControl=car_controls.id,
        RoboControl=robo_controls.id,
        KillText=ref(kill_text),
        AIPrefab1=values.AI_PREFAB_1.name,
        AIPrefab2=values.AI_PREFAB_2.name,
        levelTime=values.LEVEL_TIME_SECONDS,
        TimeText=ref(time_text),
        plzwait=please_wait.id,
        doubleUp=double_up.id,
        rewardText=ref(reward_text),
        objectiveDia=objective_dialog.id,
        GameCompleteDialog=complete.id,
        GameFailDialog=fail.id,
        pauseDia=pause_dialog.id,
        onRevived=[call(body, "TargetScriptPlayer", "Revive") for body in (player.car, player.robo)],
    )
    # Under everything else of the screen, so it never hides a button.
    hit_flash = picture(ids, "HitFlash", "hit_flash", rect=layout.stretch())
    hit_flash.add("HitFlash", HealthBars=[ref(car_health), ref(robo_health)])
    ui = [hit_flash, level_text, kill_text, time_text, minimap, pause, car_controls, robo_controls,
          fail_banner, complete_banner, please_wait, complete, fail, pause_dialog]
    sounds = [sound(ids, "LevelCompleteSound", "level_complete"),
              sound(ids, "LevelFailSound", "level_failed"),
              sound(ids, "buttonclick", "button_click")]
    return Mission(ui, sounds, level_text, minimap, car_health, robo_health, rocket,
                   car_controls, robo_controls, revive)
