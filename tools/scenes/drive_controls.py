"""The driving controls of the vehicle form: accelerator, brake, steering by buttons or by
tilt, the reset for a car on its roof or stuck, and the speed readout. Each control is a
button a thumb holds; the key table gives each its desktop key."""

from . import hud, layout
from .builder import SceneObject, call, ref, set_active
from .widgets import button, hold_button, label, panel

INPUT = "VehicleStandardInput"


def build(ids, drivers, *, speed_readout=True):
    """The controls panel. DRIVERS carry the VehicleStandardInput each control drives: the
    robot-car in the missions, every garage car in free drive (only the one in play moves).
    The readout shows the speed the robot-car's vehicle body stores; the garage cars of the
    free drive store none, so theirs goes without."""

    def each(operation, *arg):
        return [call(driver, INPUT, operation, *arg) for driver in drivers]

    accelerator = hold_button(ids, "AcceleratorButton", "Go", each("SetRaceInput", 1.0),
                              each("SetRaceInput", 0.0), rect=hud.ACCELERATOR)
    brake = hold_button(ids, "BrakeButton", "Brake", each("brakedown"), each("brakeup"),
                        rect=hud.BRAKE)
    steering = panel(
        ids, "Steering",
        hold_button(ids, "SteerLeftButton", "Left", each("SetSteerInput", -1.0),
                    each("SetSteerInput", 0.0), rect=hud.STEER_LEFT),
        hold_button(ids, "SteerRightButton", "Right", each("SetSteerInput", 1.0),
                    each("SetSteerInput", 0.0), rect=hud.STEER_RIGHT),
        rect=hud.STEERING)
    # Tilt steering reads every new tilt while it is on; the two switches share one place.
    tilt = SceneObject(ids, "TiltSteering", active=False).add("TiltEvent", bindings=each("SetTilt"))
    tilt_on = button(ids, "TiltButton", "Tilt", rect=hud.STEER_SWITCH, alternative=True)
    tilt_off = button(ids, "ButtonsButton", "Buttons", active=False, rect=hud.STEER_SWITCH,
                      alternative=True)
    tilt_on.component("UIButton")["onClick"].extend([
        set_active(tilt, True), set_active(steering, False), set_active(tilt_off, True),
        set_active(tilt_on, False)])
    tilt_off.component("UIButton")["onClick"].extend([
        set_active(tilt, False), *each("SetSteerInput", 0.0), set_active(steering, True),
        set_active(tilt_on, True), set_active(tilt_off, False)])
    reset = button(ids, "ResetButton", "Reset", *each("ResetVehicle"), rect=hud.RESET,
                   text_size=layout.BODY_TEXT)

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
