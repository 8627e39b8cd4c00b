"""The thumb controls of play, laid out as the player's settings say (button size, left-handed)
by the scene's ControlsLayout."""


def _has_button(obj):
    return any(c["type"] == "UIButton" for c in obj.components) or any(
        _has_button(child) for child in obj.children)


def _is_box(obj):
    """Placed as a box at one anchor point, not stretched over its parent."""
    rect = next((c for c in obj.components if c["type"] == "UIRect"), None)
    if rect is None:
        return False
    left, top, right, bottom = rect["anchors"]
    return left == right and top == bottom


def controls(root):
    """The controls under ROOT that move as one: each button, or group of buttons, placed as a
    box; the panels stretched over the screen only hold them."""
    if not _has_button(root):
        return []
    if _is_box(root):
        return [root]
    return [found for child in root.children for found in controls(child)]


def lay_out(holder, *groups):
    """Gives HOLDER the layout of the thumb controls in GROUPS, each sized by the screen's
    short side as a thumb is."""
    listed = [c for group in groups for c in controls(group)]
    for control in listed:
        control.component("UIRect")["thumb"] = True
    return holder.add("ControlsLayout", Controls=[c.id for c in listed])
