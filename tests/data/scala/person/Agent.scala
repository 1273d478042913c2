package zantrel.zareva.metamodel

// GENERATED FROM ZAREVA

import zantrel.zareva.runtime.*
/** Someone who acts.
  *
  * @see
  *   From schema: https://example.org/people
  */
abstract class Agent  {
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def id: String
  /** 
    *
    * @see
    *   From schema: https://example.org/people
    */
  def kind: Option[String]

  /** Fill in the slots that have an `equals_expression` with their computed values, and
    * check that the values already present agree with what their expressions infer.
    *
    * @throws zantrel.zareva.runtime.InferenceException
    *   if a slot's value contradicts the value inferred for it, or if an expression
    *   references a slot that has no value
    */
  def infer(): Agent
}
