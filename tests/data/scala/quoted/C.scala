package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[C]] ZareVA class
  * 
  * @inheritdoc
  */
final case class CImpl(
    @named("_1")
    `1`: Option[String] = None,
    @named("x_y")
    `a"b`: Option[String] = None,
    @named("C__")
    `c++`: Option[String] = None,
    @named("given")
    `given`: Option[String] = None,
    @named("x_y")
    `then`: Option[String] = None,
    label: Option[String] = None,
) extends C {
  
  override def infer(): CImpl =
    copy(
      label = inferOptional("label", label, "\"" + inferenceInput("then", `then`) + "\"\n\\")
    )
}

/** 
  *
  * @see
  *   From schema: urn:q
  */
abstract class C  {
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  def `1`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  def `a"b`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  def `c++`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  def `given`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  def `then`: Option[String]
  /** 
    *
    * @see
    *   From schema: urn:q
    */
  def label: Option[String]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): C
}
