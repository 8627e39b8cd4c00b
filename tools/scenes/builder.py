"""Scene objects, components and bindings, built in Python and written as scene data."""

_NO_ARGUMENT = object()


class IdBlock:
    """Ids of one scene area, from a range of its own, so that editing one area leaves the ids
    of every other area as they were."""

    def __init__(self, first, size=1000):
        self._next = first
        self._end = first + size

    def take(self):
        if self._next >= self._end:
            raise ValueError(f"id block ending at {self._end} is full")
        taken = self._next
        self._next += 1
        return taken


def numbers(values):
    """A vector as short, stable JSON numbers: whole values as integers, the rest rounded."""
    cleaned = []
    for value in values:
        rounded = round(float(value), 4)
        cleaned.append(int(rounded) if rounded.is_integer() else rounded)
    return cleaned


class SceneObject:
    def __init__(self, ids, name, *, tag=None, layer=None, active=True, position=None,
                 euler=None, scale=None):
        self.id = ids.take()
        self.name = name
        self.tag = tag
        self.layer = layer
        self.active = active
        self.position = position
        self.euler = euler
        self.scale = scale
        self.components = []
        self.children = []

    def add(self, type_name, **fields):
        self.components.append({"type": type_name, **fields})
        return self

    def adopt(self, *children):
        self.children.extend(children)
        return self

    def component(self, type_name):
        return next(c for c in self.components if c["type"] == type_name)

    def to_json(self):
        data = {"id": self.id, "name": self.name, "active": self.active}
        if self.tag is not None:
            data["tag"] = self.tag
        if self.layer is not None:
            data["layer"] = self.layer
        for key in ("position", "euler", "scale"):
            if getattr(self, key) is not None:
                data[key] = numbers(getattr(self, key))
        if self.components:
            data["components"] = self.components
        if self.children:
            data["children"] = [child.to_json() for child in self.children]
        return data


def ref(obj):
    """A component reference: the object that carries it."""
    return {"ref": obj.id}


def component_ref(obj, class_name):
    """A binding argument naming one component of an object."""
    return {"ref": obj.id, "class": class_name}


def ids_of(objects):
    return [obj.id for obj in objects]


def call(target, class_name, operation, arg=_NO_ARGUMENT):
    binding = {"target": target.id if target is not None else None, "class": class_name,
               "op": operation}
    if arg is not _NO_ARGUMENT:
        binding["arg"] = arg
    return binding


def set_active(obj, active):
    return call(obj, "SceneObject", "SetActive", active)


def remove(obj):
    return call(obj, "SceneObject", "Remove")


def set_enabled(obj, class_name, enabled):
    return call(obj, class_name, "SetEnabled", enabled)


def pose(position, yaw):
    return {"position": numbers(position), "rotation": {"euler": numbers((0, yaw, 0))}}


def scene(roots):
    return {"objects": [root.to_json() for root in roots]}
