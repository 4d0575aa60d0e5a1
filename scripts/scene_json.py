"""Writes scene data as JSON for people to read: objects indented a level a key, arrays of numbers on one line."""
import json


def _numbers(values):
    return all(isinstance(v, (int, float)) for v in values)


def _write(value, depth, out):
    pad = " " * depth
    if isinstance(value, dict) and value:
        out.append("{\n")
        for i, (key, item) in enumerate(value.items()):
            out.append(f"{pad} {json.dumps(key)}: ")
            _write(item, depth + 1, out)
            out.append(",\n" if i + 1 < len(value) else "\n")
        out.append(pad + "}")
    elif isinstance(value, list) and value and not _numbers(value):
        out.append("[\n")
        for i, item in enumerate(value):
            out.append(pad + " ")
            _write(item, depth + 1, out)
            out.append(",\n" if i + 1 < len(value) else "\n")
        out.append(pad + "]")
    else:
        out.append(json.dumps(value))


def dumps(value):
    out = []
    _write(value, 0, out)
    return "".join(out) + "\n"
