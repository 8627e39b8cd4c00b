"""The level's opening: the skippable intro fly-over, the objective dialog and the three-step
countdown, after which the level turns on."""

from collections import namedtuple

from . import fly_over as flight, hud, layout, objectives, values
from .builder import SceneObject, call, ids_of, ref, set_active
from .layout import CENTRE, box, button_row
from .shapes import camera
from .widgets import button, dialog, label, on_click, picture, sound

COUNTDOWN_TEXT = 160

Intro = namedtuple("Intro", "fly_over cameras ui objects sounds objective_dialog")


def _intro(ids, paths):
    """The intro's object; its camera flies the played level's path, and its clip ends by
    calling the intro off."""
    intro = SceneObject(ids, "Intro")
    # A main camera, before the follow camera in the scene, off until its flight starts.
    fly_over = camera(ids, "IntroCamera", ((0, 0, 0), (0, 0, 0)), main=True)
    fly_over.component("Camera")["enabled"] = False
    fly_over.add("IntroFlyOver", paths=ids_of(paths), seconds=values.INTRO_SECONDS)
    end = {"time": values.INTRO_SECONDS, "call": call(intro, "ObjectiveScript", "EventCall")}
    fly_over.add("Animator", defaultClip="IntroFlyover",
                 clips=[{"name": "IntroFlyover", "length": values.INTRO_SECONDS, "loop": False,
                         "events": [end]}])
    return intro.adopt(fly_over), fly_over


def build(ids, gameplay, manager):
    paths = flight.paths(ids)
    intro, fly_over = _intro(ids, paths)
    plain = camera(ids, "PlainCamera", values.MAIN_CAMERA_VIEW, active=False)
    countdown_cameras = [camera(ids, f"CountdownCamera{n}", view, active=False)
                         for n, view in enumerate(values.COUNTDOWN_CAMERA_VIEWS, start=1)]
    countdown = SceneObject(ids, "Countdown")
    # Turns the level on once, as the countdown ends.
    level_start = SceneObject(ids, "LevelStart", active=False)
    level_start.add("SceneEvent", when="enable", delay=values.LEVEL_START_DELAY,
                    bindings=[call(manager, "SceneManagerG", "LevelOn")])
    intro_sound = sound(ids, "IntroSound", "intro_theme", play_on_enable=True, music=True)
    gameplay_sound = sound(ids, "GPSound", "gameplay_theme", play_on_enable=True, loop=True,
                           music=True, active=False)

    texts = [label(ids, f"Count{digit}", digit, active=False, rect=box(CENTRE, 0, 0, 300, 240),
                   size=COUNTDOWN_TEXT) for digit in ("3", "2", "1")]
    backdrop = picture(ids, "CountdownBackdrop", "countdown_backdrop", active=False,
                       rect=layout.stretch())
    (ok,) = button_row(1)
    objective = dialog(ids, "ObjectiveDialog", "Destroy the enemy robots and keep the city safe!",
                       button(ids, "OkButton", "OK",
                              call(gameplay, "GameplayScript", "okBtnClicked"),
                              call(countdown, "StartSceneHandler", "Cam1Active"),
                              set_active(backdrop, True),
                              set_active(level_start, True), rect=ok))
    # The message names the level's own target.
    objective.add("LevelObjective", Message=ref(objective.children[0]),
                  Objectives=objectives.texts())
    # Shown instead of the game buttons, which show once the intro is over.
    skip = button(ids, "SkipButton", "Skip", rect=hud.SKIP, alternative=True)
    skip.add("skipButtonScript", AnimaionsCameras=[fly_over.id], skipButton=skip.id,
             objectiveDia=objective.id)
    on_click(skip, call(skip, "skipButtonScript", "SkipButton"))

    intro.add("ObjectiveScript", SkipButtton=skip.id, ObjectiveDia=objective.id)
    countdown.add("StartSceneHandler", Cams=ids_of([plain, *countdown_cameras]),
                  Text321=ids_of(texts), BGImage=backdrop.id,
                  Sounds=ids_of([intro_sound, gameplay_sound]))
    return Intro(fly_over=intro, cameras=[plain, *countdown_cameras],
                 ui=[backdrop, *texts, skip, objective],
                 objects=[countdown, level_start, *paths],
                 sounds=[intro_sound, gameplay_sound],
                 objective_dialog=objective)
