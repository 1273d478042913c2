package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*

/** A *&#47; b /&#42; c
  *
  * @see
  *   From schema: urn:q
  */
sealed abstract class E derives Stringify

object E {
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  @named("say \"hi\"") case object `Say"hi"` extends E
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  @named("a*/b/*c") case object `A*/b/*c` extends E
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  @named("1") case object `1` extends E
}
