package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[Tag]] ZareVA class
  * 
  * @inheritdoc
  */
final case class TagImpl(
    @id
    key: String,
    @value
    value: String,
) extends Tag {
  
  override def infer(): TagImpl =
    this
}

/** 
  *
  * @see
  *   From schema: https://example.org/people
  */
abstract class Tag  {
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def key: String
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def value: String

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): Tag
}
