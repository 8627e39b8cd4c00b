"""User-interface pieces: labels, pictures, buttons, overlays and dialogs, sounds.

Every piece on screen takes RECT, its place there (see layout.py)."""

from . import layout
from .builder import SceneObject
from .layout import placed


def label(ids, name, text, *, active=True, rect, size=layout.BODY_TEXT, align=None):
    obj = SceneObject(ids, name, active=active)
    fields = {"text": text, "fontSize": size}
    if align:
        fields["align"] = align
    obj.add("UIText", **fields)
    return placed(obj, rect)


def picture(ids, name, sprite, *, active=True, enabled=True, rect):
    """An image; a banner or indicator that the game switches on starts with enabled=False."""
    fields = {"sprite": sprite} if enabled else {"sprite": sprite, "enabled": False}
    obj = SceneObject(ids, name, active=active).add("UIImage", **fields)
    return placed(obj, rect)


def _button(ids, name, caption, rect, text_size, active, alternative, **bindings):
    obj = SceneObject(ids, name, active=active)
    obj.add("UIImage", sprite="button").add("UIButton", **bindings)
    placed(obj, rect, alternative=alternative)
    return obj.adopt(label(ids, "Caption", caption, rect=layout.stretch(8, 4, 8, 4),
                           size=text_size))


def button(ids, name, caption, *on_click, active=True, rect, text_size=layout.BUTTON_TEXT,
           alternative=False):
    """A button whose caption is its first child. An alternative is shown instead of its
    sibling alternatives, so they may share a place."""
    return _button(ids, name, caption, rect, text_size, active, alternative,
                   onClick=list(on_click))


def hold_button(ids, name, caption, on_press, on_release, *, active=True, rect,
                text_size=layout.BUTTON_TEXT, alternative=False):
    """A button held down: a weapon fires from its press to its release."""
    return _button(ids, name, caption, rect, text_size, active, alternative,
                   onPress=list(on_press), onRelease=list(on_release))


# A thumb control's icon, inset from its rim.
THUMB_ICON = layout.stretch(18, 18, 18, 18)


def _thumb(ids, name, icon, rect, active, alternative, **bindings):
    obj = SceneObject(ids, name, active=active)
    obj.add("UIImage", sprite="thumb").add("UIButton", **bindings)
    placed(obj, rect, alternative=alternative)
    return obj.adopt(picture(ids, "Icon", icon, rect=THUMB_ICON))


def thumb_button(ids, name, icon, *on_click, active=True, rect, alternative=False):
    """A round, see-through thumb button with a drawn ICON (a sprite name) in place of words."""
    return _thumb(ids, name, icon, rect, active, alternative, onClick=list(on_click))


def thumb_hold_button(ids, name, icon, on_press, on_release, *, active=True, rect,
                      alternative=False):
    """A round thumb button held down: pedals, steering, guns."""
    return _thumb(ids, name, icon, rect, active, alternative, onPress=list(on_press),
                  onRelease=list(on_release))


def thumb_stick(ids, name, on_horizontal, on_vertical, *, active=True, rect, alternative=False):
    """An on-screen stick: a finger held on it moves its knob, and each axis calls its
    bindings with the knob's offset, -1 to 1 (right and up positive)."""
    obj = SceneObject(ids, name, active=active)
    obj.add("UIImage", sprite="stick").add("UIButton").add(
        "UIStick", onHorizontal=list(on_horizontal), onVertical=list(on_vertical))
    return placed(obj, rect, alternative=alternative)


def overlay(ids, name, sprite, *children, active=False, rect=None, whole_screen=False):
    """A panel that keeps pointers from what lies under its rectangle (the screen unless RECT
    says otherwise); WHOLE_SCREEN blocks and shades the whole screen around a smaller one."""
    obj = SceneObject(ids, name, active=active)
    obj.add("UIImage", sprite=sprite)
    obj.add("PointerBlocker", **({"wholeScreen": True} if whole_screen else {}))
    placed(obj, rect or layout.stretch())
    return obj.adopt(*children)


# A lock's shade: dark enough to read as out of reach, light enough to read what it covers.
LOCK_SHADE = {"color": [0.02, 0.03, 0.08], "alpha": 0.65}
PADLOCK = layout.box(layout.BOTTOM_RIGHT, -8, -8, 52, 52)


def lock_cover(ids, name, *, rect, shape="dim", blocks_pointers=False, active=True):
    """What covers a locked thing: a shade of SHAPE (a sprite; "button" fits a button's
    round corners) with a padlock in its corner, so that what is locked still reads. One that
    blocks pointers keeps fingers from what it covers."""
    obj = SceneObject(ids, name, active=active).add("UIImage", sprite=shape, **LOCK_SHADE)
    if blocks_pointers:
        obj.add("PointerBlocker")
    placed(obj, rect)
    return obj.adopt(picture(ids, "Padlock", "lock", rect=PADLOCK))


def dialog(ids, name, message, *children, rect=layout.DIALOG,
           message_rect=layout.DIALOG_MESSAGE, message_size=layout.HEADING_TEXT):
    """A centred dialog that keeps the pointer from everything under it."""
    return overlay(ids, name, "dialog",
                   label(ids, "Message", message, rect=message_rect, size=message_size),
                   *children, rect=rect, whole_screen=True)


def panel(ids, name, *children, active=True, rect=None, alternative=False):
    obj = SceneObject(ids, name, active=active).adopt(*children)
    return placed(obj, rect or layout.stretch(), alternative=alternative) \
        if rect or alternative else obj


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
