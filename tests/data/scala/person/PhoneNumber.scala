package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Digits only, no blanks.
  *
  * @see
  *   From schema: https://example.org/people
  */

type PhoneNumber = String
