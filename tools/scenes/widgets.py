"""User-interface pieces: labels, pictures, buttons, overlays and dialogs, sounds."""

from .builder import SceneObject


def label(ids, name, text, *, active=True):
    return SceneObject(ids, name, active=active).add("UIText", text=text)


def picture(ids, name, sprite, *, active=True, enabled=True):
    """An image; a banner or indicator that the game switches on starts with enabled=False."""
    fields = {"sprite": sprite} if enabled else {"sprite": sprite, "enabled": False}
    return SceneObject(ids, name, active=active).add("UIImage", **fields)


def button(ids, name, caption, *on_click, active=True):
    """A button whose caption is its first child."""
    obj = SceneObject(ids, name, active=active)
    obj.add("UIImage", sprite="button").add("UIButton", onClick=list(on_click))
    return obj.adopt(label(ids, "Caption", caption))


def hold_button(ids, name, caption, on_press, on_release, *, active=True):
    """A button held down: a weapon fires from its press to its release."""
    obj = SceneObject(ids, name, active=active)
    obj.add("UIImage", sprite="button").add("UIButton", onPress=list(on_press),
                                            onRelease=list(on_release))
    return obj.adopt(label(ids, "Caption", caption))


def overlay(ids, name, sprite, *children, active=False):
    """A panel that covers the screen and keeps pointers from what lies under it."""
    obj = SceneObject(ids, name, active=active)
    obj.add("UIImage", sprite=sprite).add("PointerBlocker")
    return obj.adopt(*children)


def dialog(ids, name, message, *children):
    return overlay(ids, name, "dialog", label(ids, "Message", message), *children)


def panel(ids, name, *children, active=True):
    return SceneObject(ids, name, active=active).adopt(*children)


def sound(ids, name, clip, *, play_on_enable=False, loop=False, music=False, active=True):
    """A sound heard the same wherever the camera is: music follows the music volume."""
    obj = SceneObject(ids, name, active=active)
    fields = {"clip": clip, "playOnEnable": play_on_enable, "loop": loop}
    if music:
        fields["music"] = True
    return obj.add("AudioSource", **fields)


def sound_at(obj, clip, *, play_on_enable=False, loop=False):
    """A sound heard from where OBJ stands, through the main camera."""
    return obj.add("AudioSource", clip=clip, playOnEnable=play_on_enable, loop=loop,
                   spatial=True)


def on_click(obj, *bindings):
    """Adds bindings to a button built before what they name (its own object, for one)."""
    obj.component("UIButton")["onClick"].extend(bindings)
    return obj
