"""Where UI objects sit on screen: rectangles on the 1280 x 720 reference screen.

The engine scales the reference screen until it just fits the window and gives the extra room
of a wider (21:9) or taller (4:3) screen to the anchors, so a box anchored to a corner stays in
that corner. A rectangle is relative to the nearest ancestor that has one, else the screen."""

from .builder import numbers

REFERENCE_WIDTH, REFERENCE_HEIGHT = 1280, 720

TOP_LEFT, TOP, TOP_RIGHT = (0, 0), (0.5, 0), (1, 0)
LEFT, CENTRE, RIGHT = (0, 0.5), (0.5, 0.5), (1, 0.5)
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (0, 1), (0.5, 1), (1, 1)

# Text sizes in reference pixels; nothing smaller than SMALL_TEXT is read on a phone.
SMALL_TEXT, BODY_TEXT, BUTTON_TEXT, HEADING_TEXT, TITLE_TEXT = 24, 28, 32, 44, 64


def box(anchor, x, y, width, height):
    """A WIDTH x HEIGHT box whose own ANCHOR point sits X, Y reference pixels from the parent's
    ANCHOR point: box(BOTTOM_RIGHT, -40, -40, 150, 150) is 40 pixels in from that corner."""
    ax, ay = anchor
    left, top = x - ax * width, y - ay * height
    return {"anchors": numbers((ax, ay, ax, ay)),
            "offsets": numbers((left, top, left + width, top + height))}


def stretch(left=0, top=0, right=0, bottom=0):
    """The parent's whole rectangle, less the given margins."""
    return {"anchors": [0, 0, 1, 1], "offsets": numbers((left, top, -right, -bottom))}


def below(rect, gap, height):
    """A box of the same width as the fixed-size RECT, GAP pixels under it."""
    left, _, right, bottom = rect["offsets"]
    return {"anchors": list(rect["anchors"]),
            "offsets": numbers((left, bottom + gap, right, bottom + gap + height))}


def placed(obj, rect, *, alternative=False):
    """Gives OBJ its rectangle; an alternative is shown instead of its sibling alternatives."""
    fields = dict(rect)
    if alternative:
        fields["alternative"] = True
    return obj.add("UIRect", **fields)


# A dialog: centred, with room for a message and a row of large buttons.
DIALOG = box(CENTRE, 0, 0, 760, 420)
DIALOG_MESSAGE = box(TOP, 0, 36, 680, 110)


def button_row(count, *, width=220, height=96, gap=30, y=-36):
    """COUNT boxes side by side along the bottom of a dialog, centred as a row."""
    span = count * width + (count - 1) * gap
    first = -span / 2 + width / 2
    return [box(BOTTOM, first + i * (width + gap), y, width, height) for i in range(count)]
