"""The one way the scene generator writes an object definition of a scene file, and finds and changes one."""


def obj(name, components=(), children=(), active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    o.update(extra)
    return o


def find(objects, path):
    """The object at `path` ("A/B/C") among `objects` and their children; KeyError when there is none."""
    parts = path.split("/")
    for o in objects:
        if o["name"] == parts[0]:
            return o if len(parts) == 1 else find(o.get("children", []), "/".join(parts[1:]))
    raise KeyError(path)


def component(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


def add(o, *children):
    o.setdefault("children", []).extend(children)
