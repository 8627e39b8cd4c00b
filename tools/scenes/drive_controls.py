"""The driving controls of the vehicle form: accelerator, brake, steering by buttons or by
tilt, the reset for a car on its roof or stuck, and the speed readout. Each control is a
button a thumb holds; the key table gives each its desktop key."""

from . import hud, layout
from .builder import SceneObject, call, ref, set_active
from .widgets import label, panel, thumb_button, thumb_hold_button, thumb_stick

INPUT = "VehicleStandardInput"


def build(ids, drivers, *, speed_readout=True):
    """The controls panel. DRIVERS carry the VehicleStandardInput each control drives: the
    robot-car in the missions, every garage car in free drive (only the one in play moves).
    The readout shows the speed the robot-car's vehicle body stores; the garage cars of the
    free drive store none, so theirs goes without."""

    def each(operation, *arg):
        return [call(driver, INPUT, operation, *arg) for driver in drivers]

    accelerator = thumb_hold_button(ids, "AcceleratorButton", "icon_accelerator",
                                    each("SetRaceInput", 1.0), each("SetRaceInput", 0.0),
                                    rect=hud.ACCELERATOR)
    brake = thumb_hold_button(ids, "BrakeButton", "icon_brake", each("brakedown"),
                              each("brakeup"), rect=hud.BRAKE)
    buttons = panel(
        ids, "Steering",
        thumb_hold_button(ids, "SteerLeftButton", "icon_left", each("SetSteerInput", -1.0),
                          each("SetSteerInput", 0.0), rect=hud.STEER_LEFT),
        thumb_hold_button(ids, "SteerRightButton", "icon_right", each("SetSteerInput", 1.0),
                          each("SetSteerInput", 0.0), rect=hud.STEER_RIGHT),
        rect=hud.STEERING, alternative=True)
    stick = thumb_stick(ids, "SteerStick", each("SetSteerInput", 0.0), [], active=False,
                        rect=hud.STICK, alternative=True)
    # The buttons or the stick, as the settings say; tilt takes the place of either.
    steering = panel(ids, "SteerControls", buttons, stick).add(
        "StickOrButtons", Buttons=buttons.id, Stick=stick.id)
    # Tilt steering reads every new tilt while it is on; the two switches share one place.
    tilt = SceneObject(ids, "TiltSteering", active=False).add("TiltEvent", bindings=each("SetTilt"))
    tilt_on = thumb_button(ids, "TiltButton", "icon_tilt", rect=hud.STEER_SWITCH,
                           alternative=True)
    tilt_off = thumb_button(ids, "ButtonsButton", "icon_steer_buttons", active=False,
                            rect=hud.STEER_SWITCH, alternative=True)
    tilt_on.component("UIButton")["onClick"].extend([
        set_active(tilt, True), set_active(steering, False), set_active(tilt_off, True),
        set_active(tilt_on, False)])
    tilt_off.component("UIButton")["onClick"].extend([
        set_active(tilt, False), *each("SetSteerInput", 0.0), set_active(steering, True),
        set_active(tilt_on, True), set_active(tilt_off, False)])
    reset = thumb_button(ids, "ResetButton", "icon_reset", *each("ResetVehicle"),
                         rect=hud.RESET)

    controls = panel(ids, "DriveControls", accelerator, brake, steering, tilt, tilt_on, tilt_off,
                     reset, rect=layout.stretch())
    # Tilt from the start, and auto-accelerate, for a player who chose them in the settings.
    controls.add("DrivingPreferences", TiltButton=tilt_on.id,
                 Drivers=[ref(driver) for driver in drivers])
    if speed_readout:
        speed = panel(ids, "SpeedMeter",
                      label(ids, "SpeedText", "0", rect=layout.box(layout.TOP, 0, 0, 200, 56),
                            size=layout.HEADING_TEXT),
                      label(ids, "SpeedUnit", "km/h", rect=layout.box(layout.BOTTOM, 0, 0, 200, 30),
                            size=layout.SMALL_TEXT),
                      rect=hud.SPEED)
        speed.add("SpeedMeter", busSpeedText=ref(speed.children[0]))
        controls.adopt(speed)
    return controls
