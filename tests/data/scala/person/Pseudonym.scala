package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[Pseudonym]] ZareVA class
  * 
  * @inheritdoc
  */
final case class PseudonymImpl(
    display: Option[String] = None,
    first: Option[String] = None,
    last: Option[String] = None,
) extends Pseudonym {
  
  override def infer(): PseudonymImpl =
    copy(
      display = inferOptional("display", display, inferenceInput("first", first) + " " + inferenceInput("last", last))
    )
}

/** 
  *
  * @see
  *   From schema: https://example.org/people
  */
abstract class Pseudonym  {
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def display: Option[String]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def first: Option[String]
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def last: Option[String]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): Pseudonym
}
