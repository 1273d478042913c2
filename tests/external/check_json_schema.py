"""Checks JSON Schema documents against the JSON Schema 2020-12 meta-schema.

Usage: check_json_schema.py PATH...

Each PATH is a document, or a folder whose files named *.schema.json, at any depth, are
documents. Every document must be strict JSON (one value, no repeated keys, no NaN or
Infinity) and a valid schema by Draft202012Validator.check_schema. Finding no document at all
is a failure too, so that a moved folder cannot make the check pass silently.

Beside a document NAME.schema.json, a file NAME.instances.json ({"valid": [...], "invalid":
[...]}) lists instances that the document must accept and refuse.
"""
import json
import pathlib
import sys

try:
    from jsonschema import Draft202012Validator
    from jsonschema.exceptions import SchemaError
except ImportError:
    sys.exit("python3-jsonschema is missing: run scripts/install-deps.sh")


def documents(paths):
    for arg in paths:
        path = pathlib.Path(arg)
        if path.is_dir():
            yield from sorted(path.rglob("*.schema.json"))
        else:
            yield path


def unique_keys(pairs):
    seen = set()
    for key, _ in pairs:
        if key in seen:
            raise ValueError(f"repeated key {key!r}")
        seen.add(key)
    return dict(pairs)


def no_constant(name):
    raise ValueError(f"{name} is not JSON")


def problem(path):
    try:
        text = path.read_text(encoding="utf-8")
        schema = json.loads(text, object_pairs_hook=unique_keys, parse_constant=no_constant)
    except (OSError, UnicodeDecodeError, ValueError) as e:
        return f"not strict JSON: {e}"
    try:
        Draft202012Validator.check_schema(schema)
    except SchemaError as e:
        where = "/".join(str(p) for p in e.absolute_path)
        return f"not a 2020-12 schema at /{where}: {e.message}"
    return instance_problem(path, schema)


def instance_problem(path, schema):
    samples = path.with_name(path.name[: -len(".schema.json")] + ".instances.json")
    if not samples.exists():
        return None
    expected = json.loads(samples.read_text(encoding="utf-8"))
    validator = Draft202012Validator(schema)
    for verdict in ("valid", "invalid"):
        for index, instance in enumerate(expected[verdict]):
            if validator.is_valid(instance) != (verdict == "valid"):
                return f"{samples.name}: {verdict} instance {index} is judged otherwise"
    return None


def main(paths):
    checked = 0
    failed = 0
    for path in documents(paths):
        checked += 1
        message = problem(path)
        if message:
            failed += 1
            print(f"{path}: {message}")
    if checked == 0:
        print("no JSON Schema documents found in: " + " ".join(paths))
        return 1
    print(f"{checked} JSON Schema documents checked, {failed} invalid")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
