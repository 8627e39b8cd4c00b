"""The mission's screen: counters, game buttons, controls, banners, the end and pause
dialogs, and their sounds; and the mission controller that drives them."""

from collections import namedtuple

from . import values
from .builder import call, ref
from .widgets import button, dialog, label, overlay, panel, picture, sound

GAMEPLAY = "GameplayScript"
Mission = namedtuple("Mission", "ui sounds level_text minimap")


def build(ids, gameplay, car, objective_dialog):
    """Adds the mission controller to GAMEPLAY and returns the screen it drives."""

    def gameplay_button(name, caption, operation):
        return button(ids, name, caption, call(gameplay, GAMEPLAY, operation))

    def leave_buttons():
        return (gameplay_button("RestartButton", "Restart", "RestartBtnClicked"),
                gameplay_button("HomeButton", "Home", "HomeBtnClicked"))

    level_text = label(ids, "LevelText", "")
    kill_text = label(ids, "KillText", "")
    time_text = label(ids, "TimeText", "")
    minimap = panel(ids, "Minimap").add("MinimapOverlay", followedPlayer=car.id)
    pause = gameplay_button("PauseButton", "Pause", "PauseBtnClicked")
    car_controls = panel(ids, "CarControls")
    robo_controls = panel(ids, "RoboControls", active=False)
    fail_banner = picture(ids, "failImg", "banner_level_failed", enabled=False)
    complete_banner = picture(ids, "completeImg", "banner_level_complete", enabled=False)
    please_wait = overlay(ids, "PleaseWait", "dim", label(ids, "Message", "Please wait..."))

    reward_text = label(ids, "RewardText", "Watch a video to see your reward")
    double_up = picture(ids, "DoubleUp", "double_reward")
    complete = dialog(ids, "GameCompleteDialog", "Level complete!", reward_text, double_up,
                      gameplay_button("NextButton", "Next", "NextBtnClicked"), *leave_buttons(),
                      gameplay_button("VideoButton", "Watch a video", "VideoButtonClicked"))
    fail = dialog(ids, "GameFailDialog", "Level failed!", *leave_buttons())
    pause_dialog = dialog(ids, "PauseDialog", "Paused",
                          gameplay_button("ResumeButton", "Resume", "resumeBtnClicked"),
                          *leave_buttons())

    gameplay.add(
        GAMEPLAY,
        GameButtons=[pause.id],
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
    )
    ui = [level_text, kill_text, time_text, minimap, pause, car_controls, robo_controls,
          fail_banner, complete_banner, please_wait, complete, fail, pause_dialog]
    sounds = [sound(ids, "LevelCompleteSound", "level_complete"),
              sound(ids, "LevelFailSound", "level_failed"),
              sound(ids, "buttonclick", "button_click")]
    return Mission(ui, sounds, level_text, minimap)
