"""The mission's screen: counters, game buttons, controls with the weapons and health bars,
banners, the end and pause dialogs, and their sounds; and the mission controller that drives
them."""

from collections import namedtuple

from . import values
from .builder import SceneObject, call, component_ref, ref
from .widgets import button, dialog, hold_button, label, overlay, panel, picture, sound

GAMEPLAY = "GameplayScript"
MANAGER = "SceneManagerG"
LAUNCHER = "ProjectileLauncher"
Mission = namedtuple("Mission", "ui sounds level_text minimap car_health robo_health "
                                "rocket_button car_controls robo_controls revive")


def _fire_button(ids, name, manager, launcher, relay):
    """Held fire through the level's relay, which refuses to start once the level is over."""
    gun = component_ref(launcher, LAUNCHER)
    return hold_button(ids, name, "Fire", [call(manager, MANAGER, f"FireDown{relay}", gun)],
                       [call(manager, MANAGER, f"FireUp{relay}", gun)])


def _rocket_button(ids, manager, rocket_launcher):
    """The robot's rocket attack, and the press and release of its launcher."""
    rocket = hold_button(ids, "RocketButton", "Rocket",
                         [call(manager, MANAGER, "RocketFireDown")], [])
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
                   call(holder, "CompleteFailScript", "VideoButtonClicked"))
    offer.add("SceneEvent", when="enable", delay=values.REVIVE_OFFER_SECONDS,
              bindings=[call(holder, "GameOverScript", "EventCall")])
    holder.add("CompleteFailScript", reviveButton=offer.id).add("GameOverScript")
    return holder, offer


def build(ids, gameplay, manager, player, objective_dialog, robocar_controls):
    """Adds the mission controller to GAMEPLAY and returns the screen it drives, with
    ROBOCAR_CONTROLS in the control groups of the car and the robot."""

    def gameplay_button(name, caption, operation):
        return button(ids, name, caption, call(gameplay, GAMEPLAY, operation))

    def leave_buttons():
        return (gameplay_button("RestartButton", "Restart", "RestartBtnClicked"),
                gameplay_button("HomeButton", "Home", "HomeBtnClicked"))

    level_text = label(ids, "LevelText", "")
    kill_text = label(ids, "KillText", "")
    time_text = label(ids, "TimeText", "")
    minimap = panel(ids, "Minimap").add("MinimapOverlay", followedPlayer=player.car.id)
    pause = gameplay_button("PauseButton", "Pause", "PauseBtnClicked")
    car_fire = _fire_button(ids, "FireButton", manager, player.car_gun, "")
    robo_fire = _fire_button(ids, "FireButton", manager, player.robo_gun, "1")
    rocket = _rocket_button(ids, manager, player.robo_rocket)
    car_health = picture(ids, "HealthBar", "health_bar")
    robo_health = picture(ids, "HealthBar", "health_bar")
    car_controls = panel(ids, "CarControls", car_fire, car_health, *robocar_controls.car)
    robo_controls = panel(ids, "RoboControls", robo_fire, rocket, robo_health,
                          *robocar_controls.robo, active=False)
    fail_banner = picture(ids, "failImg", "banner_level_failed", enabled=False)
    complete_banner = picture(ids, "completeImg", "banner_level_complete", enabled=False)
    please_wait = overlay(ids, "PleaseWait", "dim", label(ids, "Message", "Please wait..."))

    reward_text = label(ids, "RewardText", "Watch a video to see your reward")
    double_up = picture(ids, "DoubleUp", "double_reward")
    complete = dialog(ids, "GameCompleteDialog", "Level complete!", reward_text, double_up,
                      gameplay_button("NextButton", "Next", "NextBtnClicked"), *leave_buttons(),
                      gameplay_button("VideoButton", "Watch a video", "VideoButtonClicked"))
    revive, revive_offer = _revive(ids)
    fail = dialog(ids, "GameFailDialog", "Level failed!", revive_offer, *leave_buttons())
    pause_dialog = dialog(ids, "PauseDialog", "Paused",
                          gameplay_button("ResumeButton", "Resume", "resumeBtnClicked"),
                          *leave_buttons())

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
    ui = [level_text, kill_text, time_text, minimap, pause, car_controls, robo_controls,
          fail_banner, complete_banner, please_wait, complete, fail, pause_dialog]
    sounds = [sound(ids, "LevelCompleteSound", "level_complete"),
              sound(ids, "LevelFailSound", "level_failed"),
              sound(ids, "buttonclick", "button_click")]
    return Mission(ui, sounds, level_text, minimap, car_health, robo_health, rocket,
                   car_controls, robo_controls, revive)
