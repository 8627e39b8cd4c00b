"""Physics in scene data: the layer matrix, bodies, colliders and trigger volumes."""

from . import values
from .builder import SceneObject, numbers


def settings(ids):
    """The scene's physics: the layer pairs that never touch."""
    pairs = values.IGNORED_LAYER_PAIRS
    return SceneObject(ids, "Physics").add(
        "PhysicsSettings", ignoreA=[a for a, _ in pairs], ignoreB=[b for _, b in pairs])


def box_collider(obj, size=(1, 1, 1), center=(0, 0, 0), *, trigger=False):
    """A box in OBJ's frame; on a solid, whose scale is its size, the default fits it."""
    fields = {"size": numbers(size), "center": numbers(center)}
    if trigger:
        fields["isTrigger"] = True
    return obj.add("BoxCollider", **fields)


def standing_box(obj, size):
    """A box collider of SIZE standing on OBJ's origin."""
    return box_collider(obj, size, (0, size[1] / 2, 0))


def body(obj, mass, *, kinematic=False, gravity=True, drag=0.0):
    fields = {"mass": mass}
    if kinematic:
        fields["isKinematic"] = True
    if not gravity:
        fields["useGravity"] = False
    if drag:
        fields["drag"] = drag
    return obj.add("RigidBody", **fields)


def trigger_volume(ids, name, position, size, *, tag=None, layer=None, active=True):
    """An object whose box volume reports the bodies that enter it."""
    obj = SceneObject(ids, name, tag=tag, layer=layer, active=active, position=position)
    return box_collider(obj, size, trigger=True)
