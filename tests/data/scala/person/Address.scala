package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[Address]] ZareVA class
  * 
  * @inheritdoc
  */
final case class AddressImpl(
    city: String,
    street: Option[String] = None,
) extends Address {
  
  override def infer(): AddressImpl =
    this
}

/** 
  *
  * @see
  *   From schema: https://example.org/people
  */
abstract class Address  {
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def city: String
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def street: Option[String]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): Address
}
