package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

/** Prefixes emitted from the `emit_prefixes` schema slot.
  */
object Prefixes {
  val map: Map[String, String] = Map(
    "q\"\\" -> "https://example.org/a%22b/",
  )
}
