package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Anything at all.
  *
  * @see
  *   From schema: https://example.org/people
  */

type AnyValue = ZarevaAny
