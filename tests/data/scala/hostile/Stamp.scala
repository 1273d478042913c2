package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Type &#26;*&#47;
  *
  * @see
  *   From schema: urn:hostile
  */

type Stamp = java.time.Instant
