#!/usr/bin/python3
"""Reads a document of the hostile fixture (tests/data/hostile/descriptions.yaml) back with its
format's own reader and compares each title and description found with the fixture's text.

  hostile_check.py FIXTURE FORMAT DOCUMENT [READER...]

Without READER the format's reader below is used; with one, READER FORMAT DOCUMENT must print
the texts it finds as a JSON array of [element, field, text] rows. An element is the schema's
name, a class, "class.slot", an enum or "enum.value"; a field is "title" or "description".
Every format must give exactly the rows that CARRIES lists for it, each with the fixture's text.
A new reader is one more entry in READERS (or a READER program) and one in CARRIES.
"""
import json
import subprocess
import sys

import yaml
from jsonschema import Draft202012Validator
from rdflib import BNode, Literal, Namespace, URIRef

import rdf_check

BOTH = ("title", "description")
SLOTS = ("Thing.id", "Thing.note", "Thing.status")
PROPERTIES = ("Thing.note", "Thing.status")  # identifiers are no properties
CARRIES = {
    "jsonschema": {(e, f) for e in ("hostile", "Thing", "status_enum") + SLOTS for f in BOTH},
    "zareva": {(e, f) for e in ("hostile", "Thing", "status_enum", "status_enum.open") + SLOTS for f in BOTH},
    "rdfs": {(e, f) for e in ("Thing", "status_enum", "status_enum.open") + PROPERTIES for f in BOTH},
    "shacl": {("Thing", "description")} | {(e, f) for e in PROPERTIES for f in BOTH},
    "mermaid": set(),  # an ER diagram carries no titles or descriptions
    "frictionless": {(e, f) for e in ("hostile", "Thing") + SLOTS for f in BOTH},
    "graphql": {(e, "description") for e in ("Thing", "status_enum", "status_enum.open") + SLOTS},
}
# What a format makes of a text on the way: GraphQL writes each line end as LF.
WRITTEN = {"graphql": lambda text: text.replace("\r\n", "\n").replace("\r", "\n")}

EX = Namespace("https://example.org/hostile/")
RDFS = Namespace("http://www.w3.org/2000/01/rdf-schema#")
SH = Namespace("http://www.w3.org/ns/shacl#")
IRIS = {EX.Thing: "Thing", EX.note: "Thing.note", EX.status: "Thing.status", EX.StatusEnum: "status_enum",
        EX.open: "status_enum.open"}


def fixture_texts(path):
    schema = yaml.safe_load(open(path, encoding="utf-8"))
    elements = {schema["name"]: schema}
    for group in ("classes", "enums"):
        for name, element in schema.get(group, {}).items():
            elements[name] = element
            for member in ("attributes", "permissible_values"):
                for inner, value in element.get(member, {}).items():
                    elements[f"{name}.{inner}"] = value
    return {(e, f): d[f] for e, d in elements.items() for f in BOTH if f in d}


def json_schema(path):
    document = json.load(open(path, encoding="utf-8"))
    Draft202012Validator.check_schema(document)
    rows = [("hostile", f, document[f]) for f in BOTH]
    thing = document["$defs"]["Thing"]
    rows += [("Thing", f, thing[f]) for f in BOTH]
    rows += [(f"Thing.{s}", f, p[f]) for s, p in thing["properties"].items() for f in BOTH]
    rows += [("status_enum", f, document["$defs"]["status_enum"][f]) for f in BOTH]
    return rows


def zareva(document):
    rows = [("hostile", f, document[f]) for f in BOTH]
    for group, member in (("classes", "attributes"), ("enums", "permissible_values")):
        for name, element in document[group].items():
            rows += [(name, f, element[f]) for f in BOTH if f in element]
            rows += [(f"{name}.{i}", f, v[f]) for i, v in element.get(member, {}).items() for f in BOTH if f in v]
    return rows


def rdf(path, shapes):
    graph = rdf_check.read(path)
    if shapes:
        pairs = {RDFS.comment: "description", SH.name: "title", SH.description: "description"}
        paths = {shape: IRIS[p] for shape, p in graph.subject_objects(SH.path)}
    else:
        pairs = {RDFS.label: "title", RDFS.comment: "description"}
        paths = {}
    rows = []
    for s, p, o in graph:
        if p in pairs and isinstance(o, Literal):
            element = paths[s] if isinstance(s, BNode) else IRIS.get(URIRef(s), str(s))
            rows.append((element, pairs[p], str(o)))
    return rows


READERS = {
    "jsonschema": json_schema,
    "zareva-yaml": lambda path: zareva(yaml.safe_load(open(path, encoding="utf-8"))),
    "zareva-json": lambda path: zareva(json.load(open(path, encoding="utf-8"))),
    "rdfs": lambda path: rdf(path, False),
    "shacl": lambda path: rdf(path, True),
}


def main(fixture, format, document, *reader):
    if reader:
        run = subprocess.run([*reader, format, document], capture_output=True, text=True, encoding="utf-8")
        if run.returncode != 0:
            raise SystemExit(f"{document}: {run.stderr.strip()}")
        rows = [tuple(row) for row in json.loads(run.stdout)]
    else:
        rows = READERS[format](document)
    written = WRITTEN.get(format, lambda text: text)
    expected = {key: written(text) for key, text in fixture_texts(fixture).items()}
    found = {}
    for element, field, text in rows:
        if (element, field) in found:
            raise SystemExit(f"{document}: {element} {field} twice")
        found[(element, field)] = text
    carried = CARRIES[format.split("-")[0]]
    problems = [f"{e} {f}: missing" for e, f in sorted(carried - found.keys())]
    problems += [f"{e} {f}: not expected" for e, f in sorted(found.keys() - carried)]
    problems += [f"{e} {f}: {found[(e, f)]!r} instead of {expected[(e, f)]!r}"
                 for e, f in sorted(found.keys() & carried) if found[(e, f)] != expected[(e, f)]]
    if problems:
        raise SystemExit(f"{document}:\n  " + "\n  ".join(problems))
    print(f"{document}: {len(found)} texts intact")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
