#!/usr/bin/python3
"""Reads RDF documents back with rdflib.

  rdf_check.py parse FILE...           each file parses (.ttl as Turtle, .nt as N-Triples)
  rdf_check.py isomorphic A B          both parse to the same graph (rdflib.compare, which
                                       needs IRIs it can print; a graph without blank nodes
                                       is compared triple by triple, one whose blank nodes
                                       form trees by the canonical forms of those trees)
  rdf_check.py spelled FILE            every subject IRI reads back as the text of its
                                       urn:ex:spelled literal
"""
import sys
from collections import Counter, defaultdict

from rdflib import BNode, Graph, URIRef
from rdflib.compare import isomorphic
import rdflib.plugins.parsers.ntriples as ntriples

FORMATS = {"ttl": "turtle", "nt": "nt"}

# rdflib's N-Triples parser unquotes loosely unless told to validate, and then reads the escaped
# backslash of \\u0041 as the start of \u0041; validating also percent-encodes IRIs, so only the
# unquoting is made strict.
_loose_unquote = ntriples.unquote


def _strict_unquote(text):
    ntriples.validate = True
    try:
        return _loose_unquote(text)
    finally:
        ntriples.validate = False


ntriples.unquote = _strict_unquote


def read(path):
    graph = Graph()
    graph.parse(path, format=FORMATS[path.rsplit(".", 1)[-1]])
    if len(graph) == 0:
        raise SystemExit(f"{path}: no triples")
    return graph


def tree_signature(graph):
    """The graph with each blank node replaced by the canonical form of the tree below it: equal
    for two graphs exactly when they are isomorphic. None when a blank node is the object of two
    triples or lies on a cycle (rdflib.compare's general search handles those)."""
    references = Counter(o for _, _, o in graph if isinstance(o, BNode))
    if any(n > 1 for n in references.values()):
        return None
    arcs = defaultdict(list)
    for s, p, o in graph:
        arcs[s].append((p, o))
    forms = {}

    def key(term):
        return forms[term] if isinstance(term, BNode) else (type(term).__name__, term.n3())

    for start in [t for t in arcs if isinstance(t, BNode)]:
        stack, open_nodes = [(start, False)], set()
        while stack:
            node, ready = stack.pop()
            if node in forms:
                continue
            if ready:
                forms[node] = ("_", tuple(sorted((str(p), key(o)) for p, o in arcs[node])))
                open_nodes.discard(node)
                continue
            if node in open_nodes:
                return None
            open_nodes.add(node)
            stack.append((node, True))
            stack.extend((o, False) for _, o in arcs[node] if isinstance(o, BNode) and o not in forms)
    for node in references:
        forms.setdefault(node, ("_", ()))
    roots = Counter(forms[b] for b in forms if b not in references)
    ground = Counter((key(s), str(p), key(o)) for s, p, o in graph if not isinstance(s, BNode))
    return roots, ground


def same_graph(a, b):
    if not any(isinstance(t, BNode) for g in (a, b) for triple in g for t in triple):
        return set(a) == set(b)
    signatures = tree_signature(a), tree_signature(b)
    if None not in signatures:
        return signatures[0] == signatures[1]
    return isomorphic(a, b)


def main(command, *paths):
    if command == "parse":
        for path in paths:
            print(f"{path}: {len(read(path))} triples")
    elif command == "isomorphic":
        a, b = (read(p) for p in paths)
        if not same_graph(a, b):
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
