package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*

/** 
  *
  * @see
  *   From schema: https://example.org/people
  */
sealed abstract class StatusEnum derives Stringify

object StatusEnum {
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  @named("active") case object Active extends StatusEnum
  /** Away for a while.
    *
    * @see
    *   From schema: https://example.org/people
    */
  @named("on leave") case object OnLeave extends StatusEnum
}
