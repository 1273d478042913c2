#!/usr/bin/python3
"""Reads RDF documents back with rdflib.

  rdf_check.py parse FILE...           each file parses (.ttl as Turtle, .nt as N-Triples)
  rdf_check.py isomorphic A B          both parse to the same graph (rdflib.compare, which
                                       needs IRIs it can print; a graph without blank nodes
                                       is compared triple by triple)
  rdf_check.py spelled FILE            every subject IRI reads back as the text of its
                                       urn:ex:spelled literal
"""
import sys

from rdflib import BNode, Graph, URIRef
from rdflib.compare import isomorphic

FORMATS = {"ttl": "turtle", "nt": "nt"}


def read(path):
    graph = Graph()
    graph.parse(path, format=FORMATS[path.rsplit(".", 1)[-1]])
    if len(graph) == 0:
        raise SystemExit(f"{path}: no triples")
    return graph


def main(command, *paths):
    if command == "parse":
        for path in paths:
            print(f"{path}: {len(read(path))} triples")
    elif command == "isomorphic":
        a, b = (read(p) for p in paths)
        ground = not any(isinstance(t, BNode) for g in (a, b) for triple in g for t in triple)
        if not (set(a) == set(b) if ground else isomorphic(a, b)):
            raise SystemExit(f"{paths[0]} and {paths[1]} are different graphs")
    elif command == "spelled":
        for path in paths:
            rows = list(read(path).subject_objects(URIRef("urn:ex:spelled")))
            wrong = [(str(s), str(o)) for s, o in rows if str(s) != str(o)]
            if not rows or wrong:
                raise SystemExit(f"{path}: IRIs read back differently: {wrong!r}")
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
