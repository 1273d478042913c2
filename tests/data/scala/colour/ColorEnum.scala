package my.model

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*

/** 
  *
  * @see
  *   From schema: urn:colours
  */
sealed abstract class ColorEnum derives Stringify

object ColorEnum {
  /** 
    *
    * @see
    *   From schema: urn:colours
    */
  @named("red") case object Red extends ColorEnum
  /** 
    *
    * @see
    *   From schema: urn:colours
    */
  case object Blue extends ColorEnum
}
