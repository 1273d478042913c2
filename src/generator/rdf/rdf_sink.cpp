/*
 * Provides the default collection encoding, built entirely from `triple` calls, so a sink that
 * implements `triple` gets lists as well.
 */
#include "generator/rdf/rdf_sink.h"

#include "generator/rdf/term_checks.h"
#include "generator/rdf/vocabulary.h"

namespace zareva::generator::rdf {

void RdfSink::list(ResourceRef subject, const Iri& predicate, std::span<const Node> members) {
  // `triple` would reject a bad tag only after earlier cells were written, so all members are
  // checked first.
  requireWellFormedTags(subject, members);
  if (members.empty()) {
    triple(subject, predicate, Rdf::nil());
    return;
  }
  BlankNode cell = nextListCell();
  triple(subject, predicate, cell);
  for (std::size_t i = 0; i < members.size(); ++i) {
    triple(cell, Rdf::first(), members[i]);
    if (i + 1 == members.size()) {
      triple(cell, Rdf::rest(), Rdf::nil());
    } else {
      // Two members give l1 first m1, l1 rest l2, l2 first m2, l2 rest nil.
      BlankNode next = nextListCell();
      triple(cell, Rdf::rest(), next);
      cell = std::move(next);
    }
  }
}

BlankNode RdfSink::nextListCell() { return BlankNode("l" + std::to_string(++listCells_)); }

}  // namespace zareva::generator::rdf
