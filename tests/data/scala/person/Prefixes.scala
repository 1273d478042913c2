package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

/** Prefixes emitted from the `emit_prefixes` schema slot.
  */
object Prefixes {
  val map: Map[String, String] = Map(
    "ex" -> "https://example.org/people#",
    "xsd" -> "http://www.w3.org/2001/XMLSchema#",
  )
}
