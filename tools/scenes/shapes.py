"""3D pieces: shared materials, solid boxes and meshes, cameras."""

from . import values
from .builder import IdBlock, SceneObject, ref


class Palette:
    """One material per colour of the look, each on an object of its own under "Materials",
    shared by every renderer of that colour."""

    def __init__(self, ids):
        self._ids = ids
        self._materials = {}
        self.root = SceneObject(ids, "Materials")

    def __getitem__(self, colour):
        if colour not in self._materials:
            material = SceneObject(self._ids, _title(colour) + "Material")
            material.add("Material", color=list(values.COLOURS[colour]))
            self._materials[colour] = material
            self.root.adopt(material)
        return self._materials[colour]

    def lit(self, colour, glow):
        """A material that lights itself in COLOUR by GLOW (0..1) over the light it is in."""
        key = ("lit", colour)
        if key not in self._materials:
            material = SceneObject(self._ids, "Lit" + _title(colour) + "Material")
            material.add("Material", color=list(values.COLOURS[colour]),
                         emission=[round(c * glow, 3) for c in values.COLOURS[colour]])
            self._materials[key] = material
            self.root.adopt(material)
        return self._materials[key]

    def skin(self, name, colour, texture):
        """A material of its own, for a surface whose texture changes (a level skin, a belt)."""
        material = SceneObject(self._ids, name)
        material.add("Material", color=list(values.COLOURS[colour]), mainTexture=texture)
        self.root.adopt(material)
        return material


def _title(colour):
    return "".join(part.capitalize() for part in colour.split("_"))


def solid(ids, name, mesh, material, *, position=(0, 0, 0), size=(1, 1, 1), euler=None,
          tag=None, layer=None, active=True):
    obj = SceneObject(ids, name, tag=tag, layer=layer, active=active, position=position,
                      euler=euler, scale=size)
    return obj.add("MeshRenderer", mesh=mesh, material=ref(material))


def box(ids, name, palette, block, *, layer=None):
    """A block of a level's world, standing on its base height."""
    centre = (block.x, block.base + block.height / 2, block.z)
    return solid(ids, name, "cube", palette[block.paint], position=centre,
                 size=(block.width, block.height, block.depth), layer=layer)


def template_json(build):
    """A template file: the object BUILD(ids, palette) makes, with its own materials as its
    last child, since a template cannot share the scene's."""
    ids = IdBlock(1)
    palette = Palette(ids)
    return build(ids, palette).adopt(palette.root).to_json()


def camera(ids, name, view, *, main=False, active=True):
    position, euler = view
    obj = SceneObject(ids, name, tag="MainCamera" if main else None, active=active,
                      position=position, euler=euler)
    return obj.add("Camera", fieldOfView=values.CAMERA_FIELD_OF_VIEW,
                   farClip=values.CAMERA_FAR_CLIP)
