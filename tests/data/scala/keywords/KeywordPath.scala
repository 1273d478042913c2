package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** 
  *
  * @see
  *   From schema: urn:keywords
  */

type KeywordPath = scala.`type`.`macro`.`then`.Instant
