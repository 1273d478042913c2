package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Base implementation of the [[Directory]] ZareVA class
  * 
  * @inheritdoc
  */
final case class DirectoryImpl(
    @compactDict
    people: Map[String, PersonImpl] = Map(),
) extends Directory {
  
  override def infer(): DirectoryImpl =
    this
}

/** Everyone, by id.
  *
  * @see
  *   From schema: https://example.org/people
  */
abstract class Directory  {
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def people: Map[String, PersonImpl]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): Directory
}
